/*
 * Puts the sequence player behind an interface, so that a monster can animate and aim its juice
 * without knowing the skeleton code. Most calls pass straight to SpineSequencer, and the juice
 * calls work on two nodes found in Open.
 */
#pragma once

#include "game/play/visuals/IUnitFacade.h"
#include "game/play/visuals/SpineSequencer.h"

namespace Game::Voppy {

// The names of a monster's sequences.
BOOST_DEFINE_ENUM_CLASS(StateName, S_Idle_0, S_Idle_1, S_Idle_2, S_Idle_3, S_Idle_4, S_Idle_5, S_Press, S_Lock,
                        S_Stun_On, S_Stun_Off)

class IMonsterFacade : public IUnitFacade {
public:
    // Only the height counts: the juice always falls straight down.
    virtual void SetJuiceTargetPosition(glm::vec3 pos) = 0;
    // Null before Open or when the visual has no such node, so callers must check it. The same
    // goes for the juice node below.
    virtual Engine::Node* GetJuiceTarget() const = 0;
    virtual Engine::Node* GetJuiceSpine() const = 0;
};

class VoppyMonsterFacade final : public SpineSequencer, public IMonsterFacade {
public:
    ENGINE_OBJECT(VoppyMonsterFacade);

    void Open(const OpenData& openData) override;
    void PlayAnimation(std::string_view name, bool restart, std::function<void()> onComplete,
                       bool stopOthers) override {
        PlaySequencer(name, restart, std::move(onComplete), stopOthers);
    }
    bool IsPlaying(std::string_view name) const override { return IsSequencerPlaying(name); }
    // The base class must be named in these forwards. In GetSkinName and OnUpdate a plain call
    // would find the override itself and never return.
    void SetSkin(std::string_view objName, std::string_view skin) override { SpineSequencer::SetSkin(objName, skin); }
    std::string GetSkinName() const override { return SpineSequencer::GetSkinName(); }
    // The name is ignored: every pivot is the monster's own node.
    Engine::Node* GetPivot(std::string_view) override { return &GetNode(); }
    void OnUpdate(float deltaTime) override { SpineSequencer::OnUpdate(deltaTime); }

    void SetJuiceTargetPosition(glm::vec3 pos) override;
    Engine::Node* GetJuiceTarget() const override { return JuiceTatgetPivot.Get(); }
    Engine::Node* GetJuiceSpine() const override { return JuiceSpineGo.Get(); }

private:
    // Found by name in Open and held as references to nodes inside the visual.
    Engine::Ref<Engine::Node> JuiceTatgetPivot;
    Engine::Ref<Engine::Node> JuiceSpineGo;
};

}
