#pragma once

#include "game/play/visuals/Facades.h"

namespace Game {

// At the root of a template made of skeletons, sequences and pivots. It does nothing until it is initialised.
class SpineSequencer : public Engine::Component {
public:
    ENGINE_OBJECT(SpineSequencer);

    // Only the first call counts. Manual skeletons move by OnUpdate alone, so they freeze with the play.
    void Initialize(Engine::SkeletonUpdate updateTiming);

    void PlaySequencer(std::string_view name, bool restart, std::function<void()> callback, bool stopExclude) {
        SequencerFacade.Play(name, restart, std::move(callback), stopExclude);
    }
    bool IsSequencerPlaying(std::string_view name) const { return SequencerFacade.IsPlaying(name); }
    Engine::Node* GetBoneTransform(std::string_view name) { return PivotCache.GetBoneTransform(name); }

    // On every skeleton; this one becomes SkinName.
    void SetSkin(std::string_view skin);
    virtual void SetSkin(std::string_view objName, std::string_view skin);
    virtual std::string GetSkinName() const { return SkinName; }
    virtual void OnUpdate(float deltaTime) { SpineFacade.OnUpdate(deltaTime); }
    // The same steps as SpineFacade's, after a first for this component's own lines.
    void ForeseeUpdate(int step) const {
        if (step > 0)
            return SpineFacade.ForeseeUpdate(step - 1);
        __builtin_prefetch(this);
        __builtin_prefetch(&SpineFacade);
    }
    static constexpr int ForesightSteps = 1 + Game::SpineFacade::ForesightSteps;

    std::string SkinName;
    Game::SpineFacade SpineFacade;
    Game::SequencerFacade SequencerFacade;
    Game::PivotCache PivotCache;

private:
    bool _initialized = false;
};

// Plays one named sequence of its template, which animates by itself.
class SpineSequencerPlay final : public Engine::Component {
public:
    ENGINE_OBJECT(SpineSequencerPlay);

    // Stops the template's other sequences.
    void Play(bool restart, std::function<void()> callback = {});

    std::string SeqName;
    Engine::Ref<Game::SpineSequencer> SpineSequencer;

private:
    void OnStart() override;
};

}
