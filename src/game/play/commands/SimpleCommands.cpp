/*
 * Registers the fields of the simple commands and carries the commands out. Each OnStart takes its
 * settings from Data, and most look up a number, node or callback in Context at that moment, not
 * earlier. A node or component that is not found means that nothing is played or switched, while a
 * missing number source throws from ValueOf.
 */
#include "game/play/commands/SimpleCommands.h"

#include "engine/core/Describe.h"
#include "engine/particles/ParticleSource.h"
#include "game/play/battle/CameraController.h"
#include "game/play/visuals/SceneEffects.h"
#include "game/play/visuals/SpineSequencer.h"
#include "game/ui/HapticManager.h"

namespace Game::Command {
namespace {

// The None key, a key without a node and a node without the component all end as null, so callers
// need a single test.
template <class T>
T* ComponentOf(const CommandContext& context, SceneObjectKey key) {
    const Engine::Node* node = key == SceneObjectKey::None ? nullptr : context.GetSceneObject(key);
    return node ? node->Get<T>() : nullptr;
}

}

ENGINE_DESCRIBE(Game::Command::ContextAddNumber, ICommandData) {
    ENGINE_FIELDS(Key, Value);
}

ENGINE_DESCRIBE(Game::Command::DelayTime, ICommandData) {
    ENGINE_FIELDS(Time);
}

ENGINE_DESCRIBE(Game::Command::ObjectCallback, ICommandData) {
    ENGINE_FIELDS(SceneObjectKey, CallbackKey);
}

ENGINE_DESCRIBE(Game::Command::PlayHaptic, ICommandData) {
    ENGINE_FIELDS(Preset);
}

ENGINE_DESCRIBE(Game::Command::PlayParticle, ICommandData) {
    ENGINE_FIELDS(SceneObjectKey);
}

ENGINE_DESCRIBE(Game::Command::PlaySequencer, ICommandData) {
    ENGINE_FIELDS(SceneObjectKey);
}

ENGINE_DESCRIBE(Game::Command::SetActive, ICommandData) {
    ENGINE_FIELDS(SceneObjectKey, Active);
}

ENGINE_DESCRIBE(Game::Command::ShakeCamara, ICommandData) {
    ENGINE_FIELDS(PlayHaptic, UseCustomValue, Duration, Magnitude);
}

// The value is worked out before the call, so a null source throws with nothing stored.
void ContextAddIntExecute::OnStart() {
    Context->AddFloat(Data->Key, ValueOf(Data->Value, *Context));
}

// Worked out once, at the start: a stored number that changes during the wait does not alter it.
void DelayTimeExecute::OnStart() {
    Delay = ValueOf(Data->Time, *Context);
}

void ObjectCallbackExecute::OnStart() {
    // The callback gets whatever the node lookup gives, null included, so it has to check its
    // argument.
    if (const CommandContext::Callback callback = Context->GetCallback(Data->CallbackKey))
        callback(Context->GetSceneObject(Data->SceneObjectKey));
}

void PlayHapticExecute::OnStart() {
    HapticManager::Instance().PlayPreset(Data->Preset);
}

void PlayParticleExecute::OnStart() {
    if (auto* particles = ComponentOf<Engine::ParticleSource>(*Context, Data->SceneObjectKey))
        particles->Play();
}

void PlaySequencerExecute::OnStart() {
    if (auto* sequence = ComponentOf<SpineSequencerPlay>(*Context, Data->SceneObjectKey))
        sequence->Play(false);
}

void SetActiveExecute::OnStart() {
    if (Engine::Node* node = Context->GetSceneObject(Data->SceneObjectKey))
        node->SetActive(Data->Active);
}

void ShakeCamaraExecute::OnStart() {
    // Without a camera the haptic is left out too, but a camera that has no Shaker still gives the
    // haptic.
    const auto* camera = Engine::Service<Engine::World>().Find<Battle::CameraController>();
    if (!camera)
        return;
    if (Data->PlayHaptic)
        HapticManager::Instance().PlayHapticData("game_shake_camera");
    if (camera->Shaker && Data->UseCustomValue)
        camera->Shaker->StartShake(Data->Duration, Data->Magnitude);
    else if (camera->Shaker)
        camera->Shaker->StartShake();
}

}
