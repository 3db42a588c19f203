#pragma once

#include "engine/animation/SequenceController.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/scene/Node.h"

#include <map>

// Three views of a unit's template, by node name. Each sees the nodes that were active when it was made.
namespace Game {

// The names of an enemy's two skeletons.
namespace SpineAnim {
const std::string& GetBaseName();
const std::string& GetVehicleName();
}

// The skeletons. A name that none has does nothing.
class SpineFacade {
public:
    SpineFacade() = default;
    SpineFacade(Engine::Node& root, Engine::SkeletonUpdate updateTiming);

    void OnUpdate(float deltaTime);
    // Asks for what OnUpdate reads, a step at a time, each once the lines of the one before have come: 0 for the list,
    // 1 for whether each skeleton lives, 2 for the skeletons.
    void ForeseeUpdate(int step) const;
    static constexpr int ForesightSteps = 3;

    // Without restart, an animation that has not reached its end goes on.
    void Play(std::string_view goName, std::string_view animName, bool loop, bool restart, float timeScale);
    // On every skeleton.
    void Play(std::string_view name, bool loop, float timeScale);
    bool IsPlaying(std::string_view name) const;

    // A skin that a skeleton lacks is a warning, and the skeletons after it keep theirs.
    void SetSkin(std::string_view skin);
    void SetSkin(std::string_view objName, std::string_view skin);

private:
    Engine::SkeletonPlayer* GetSpineAnim(std::string_view objName) const;

    std::vector<std::pair<std::string, Engine::Ref<Engine::SkeletonPlayer>>> SpineAnimation;
};

// The sequences.
class SequencerFacade {
public:
    SequencerFacade() = default;
    explicit SequencerFacade(Engine::Node& root);

    void SetStopExcludeSeqNames(std::vector<std::string> names) { _stopExcludeSeqNames = std::move(names); }
    // Without restart, a sequence that is playing goes on and the callback is dropped. An unknown name is logged.
    void Play(std::string_view name, bool restart, std::function<void()> callback, bool stopOthers);
    bool IsPlaying(std::string_view name) const;

private:
    Engine::SequenceController* GetSeqCtl(std::string_view name) const;

    std::vector<std::pair<std::string, Engine::Ref<Engine::SequenceController>>> SeqList;
    std::vector<std::string> _stopExcludeSeqNames;
};

// The points that things attach to: nodes that follow bones first, then any node of that name.
class PivotCache {
public:
    PivotCache() = default;
    explicit PivotCache(Engine::Node& root);

    Engine::Node* GetBoneTransform(std::string_view name);

private:
    std::map<std::string, Engine::Ref<Engine::Node>, std::less<>> PivotDict;
    Engine::Ref<Engine::Node> _component;
};

}
