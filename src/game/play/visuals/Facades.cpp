/*
 * Lets callers drive skeletons, sequences and bone nodes by node name instead of by component.
 * Each facade walks the tree under its root once, when built, and keeps references to what it
 * finds. Components added afterwards are not picked up, though the pivot cache searches the tree
 * again for names it does not know.
 */
#include "game/play/visuals/Facades.h"

#include "engine/animation/BoneFollower.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "game/play/settings/ViewSettings.h"

#include <algorithm>

namespace Game {
namespace {

// A list, so that the walk's order and repeated names are kept; lookups take the first match.
template <class T>
using Named = std::vector<std::pair<std::string, Engine::Ref<T>>>;

template <class T>
Named<T> CollectNamed(Engine::Node& root) {
    Named<T> named;
    root.Walk([&](const Engine::Node& node) {
        for (T* component : node.GetAll<T>())
            named.emplace_back(node.Name(), component);
    });
    return named;
}

template <class T>
T* FindNamed(const Named<T>& named, std::string_view name) {
    const auto found = std::ranges::find_if(named, [name](const auto& entry) { return entry.first == name; });
    return found == named.end() ? nullptr : found->second.Get();
}

bool TrySetSkin(Engine::SkeletonPlayer& skeleton, std::string_view skin) {
    // A skin that the skeleton rejects throws; that becomes a warning and false, so the caller can
    // carry on.
    try {
        skeleton.SetSkin(std::string(skin));
        skeleton.SetSlotsToSetupPose();
        return true;
    } catch (const std::invalid_argument& error) {
        Engine::Log::Warning("SetSkin, Exception : {0}", error.what());
        return false;
    }
}

}

const std::string& SpineAnim::GetBaseName() {
    return VisualSettings::Get().SpineName.Base;
}

const std::string& SpineAnim::GetVehicleName() {
    return VisualSettings::Get().SpineName.Vehicle;
}

SpineFacade::SpineFacade(Engine::Node& root, Engine::SkeletonUpdate updateTiming)
    : SpineAnimation(CollectNamed<Engine::SkeletonPlayer>(root)) {
    for (const auto& [_, skeleton] : SpineAnimation)
        skeleton->SetUpdateMode(updateTiming);
}

void SpineFacade::OnUpdate(float deltaTime) {
    for (const auto& [_, skeleton] : SpineAnimation)
        skeleton->Advance(deltaTime);
}

void SpineFacade::ForeseeUpdate(int step) const {
    // Steps are meant to run in rising order: 0 fetches the list, 1 the references' life data, and
    // later ones reach into the players through both.
    if (step == 0)
        return Engine::PrefetchAll(std::span(SpineAnimation));
    for (const auto& [_, skeleton] : SpineAnimation) {
        if (step == 1)
            skeleton.PrefetchLife();
        else if (const Engine::SkeletonPlayer* player = skeleton.Get())
            player->ForeseeAdvance();
    }
}

void SpineFacade::Play(std::string_view goName, std::string_view animName, bool loop, bool restart, float timeScale) {
    Engine::SkeletonPlayer* skeleton = GetSpineAnim(goName);
    if (!skeleton)
        return;
    const Engine::SkeletonTrack* track = skeleton->Track();
    // A finished track does not count as playing, so the same animation starts again. While it
    // still runs, a call without restart changes nothing, not even the loop or time scale.
    const bool isPlaying = track && track->Name() == animName && !track->IsComplete();
    if (restart || !isPlaying)
        skeleton->Play(animName, loop, timeScale);
}

void SpineFacade::Play(std::string_view name, bool loop, float timeScale) {
    for (const auto& [_, skeleton] : SpineAnimation)
        skeleton->Play(name, loop, timeScale);
}

bool SpineFacade::IsPlaying(std::string_view name) const {
    for (const auto& [_, skeleton] : SpineAnimation) {
        const Engine::SkeletonTrack* track = skeleton->Track();
        // Skeletons with no track, or done with the named animation, are passed over; the first
        // one left decides. If the first has finished "hit" and the second still plays it, the
        // answer is true; if the first is on "idle", it is false.
        if (track && (track->Name() != name || !track->IsComplete()))
            return track->Name() == name;
    }
    return false;
}

void SpineFacade::SetSkin(std::string_view skin) {
    for (const auto& [_, skeleton] : SpineAnimation) {
        // Stops at the first failure; skeletons before it keep the new skin.
        if (!TrySetSkin(*skeleton, skin))
            return;
    }
}

void SpineFacade::SetSkin(std::string_view objName, std::string_view skin) {
    if (Engine::SkeletonPlayer* skeleton = GetSpineAnim(objName))
        TrySetSkin(*skeleton, skin);
}

Engine::SkeletonPlayer* SpineFacade::GetSpineAnim(std::string_view objName) const {
    return FindNamed(SpineAnimation, objName);
}

SequencerFacade::SequencerFacade(Engine::Node& root) : SeqList(CollectNamed<Engine::SequenceController>(root)) {}

void SequencerFacade::Play(std::string_view name, bool restart, std::function<void()> callback, bool stopOthers) {
    Engine::SequenceController* sequence = GetSeqCtl(name);
    if (!sequence)
        return Engine::Log::Error("[SequencerFacade] There is no sequence \"{}\".", name);
    // The callback of a call that ends here is dropped, not joined to the running sequence.
    if (!restart && sequence->IsPlaying())
        return;

    for (const auto& [otherName, other] : SeqList) {
        // Sequences that share the new one's name or are on the exclude list are left alone.
        if (stopOthers && other && otherName != name && std::ranges::count(_stopExcludeSeqNames, otherName) == 0)
            other->Rewind(true);
    }
    sequence->Play(std::move(callback));
}

bool SequencerFacade::IsPlaying(std::string_view name) const {
    const Engine::SequenceController* sequence = GetSeqCtl(name);
    return sequence && sequence->IsPlaying();
}

Engine::SequenceController* SequencerFacade::GetSeqCtl(std::string_view name) const {
    return FindNamed(SeqList, name);
}

PivotCache::PivotCache(Engine::Node& root) : _component(root) {
    // A repeated name keeps its first follower, as emplace does not overwrite.
    for (const auto& [name, bone] : CollectNamed<Engine::BoneFollower>(root))
        PivotDict.emplace(name, bone->GetNode());
}

Engine::Node* PivotCache::GetBoneTransform(std::string_view name) {
    if (const auto known = PivotDict.find(name); known != PivotDict.end())
        return known->second.Get();
    Engine::Node* found = _component ? _component->FindNamed(name) : nullptr;
    // Misses are not stored, so a node that appears later can still be found.
    if (found)
        PivotDict.emplace(name, found);
    return found;
}

}
