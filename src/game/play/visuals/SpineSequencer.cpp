/*
 * Sets up a template's skeleton, sequence and pivot facades together and routes skin changes to
 * the skeletons. SpineSequencerPlay finds or adds that component on its own node as it starts,
 * initialises it, and then plays its one named sequence through it.
 */
#include "game/play/visuals/SpineSequencer.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

bool IsSkinNamed(std::string_view skin) {
    if (skin.empty())
        Engine::Log::Info("SetSkin, skinName is null or empty");
    return !skin.empty();
}

}

ENGINE_DESCRIBE(Game::SpineSequencer, Engine::Component) {
    ENGINE_FIELDS(SkinName);
}

ENGINE_DESCRIBE(Game::SpineSequencerPlay, Engine::Component) {
    ENGINE_FIELDS(SeqName, SpineSequencer);
}

void SpineSequencer::Initialize(Engine::SkeletonUpdate updateTiming) {
    if (std::exchange(_initialized, true))
        return;
    // The facades see the nodes active at this moment, so whatever they should find has to be
    // active before the first call.
    SpineFacade = Game::SpineFacade(GetNode(), updateTiming);
    SequencerFacade = Game::SequencerFacade(GetNode());
    PivotCache = Game::PivotCache(GetNode());
}

void SpineSequencer::SetSkin(std::string_view skin) {
    if (!IsSkinNamed(skin))
        return;
    // Recorded whether or not the skeletons have the skin. The overload for one object leaves
    // SkinName as it was.
    SkinName = skin;
    SpineFacade.SetSkin(SkinName);
}

void SpineSequencer::SetSkin(std::string_view objName, std::string_view skin) {
    if (IsSkinNamed(skin))
        SpineFacade.SetSkin(objName, skin);
}

void SpineSequencerPlay::OnStart() {
    SpineSequencer = GetNode().GetOrAdd<Game::SpineSequencer>();
    // Has no effect if the component was initialised earlier, in which case the skeletons keep the
    // timing they were given then.
    SpineSequencer->Initialize(Engine::SkeletonUpdate::Automatic);
}

void SpineSequencerPlay::Play(bool restart, std::function<void()> callback) {
    // Without the component the callback is dropped uncalled.
    if (SpineSequencer)
        SpineSequencer->PlaySequencer(SeqName, restart, std::move(callback), true);
    else
        Engine::Log::Error("Not Found SpineSequencer");
}

}
