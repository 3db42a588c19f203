/*
 * Declares each simple command as a pair: a struct with the settings, and an Execute class that
 * names the struct as its template argument and acts on it in OnStart. The instant ones do all
 * their work there, while DelayTimeExecute only sets the Delay that its timed base uses. The
 * template argument makes the pair, not the name.
 */
#pragma once

#include "engine/platform/Haptics.h"
#include "game/play/commands/CommandData.h"
#include "game/play/commands/ValueSources.h"

// Commands that do one thing, or wait. Whatever the context lacks is left out in silence.
namespace Game::Command {

// Always stores a float.
struct ContextAddNumber final : ICommandData {
    ENGINE_OBJECT(ContextAddNumber);
    NumberKey Key{};
    // Starts as a Constant of 0, so a command left as made stores 0, where a null source would
    // throw.
    std::shared_ptr<IFloatValue> Value = std::make_shared<Constant>();
};

// Time has no default, unlike the Value of ContextAddNumber, so it must be set before the command
// starts or ValueOf throws.
struct DelayTime final : ICommandData {
    ENGINE_OBJECT(DelayTime);
    std::shared_ptr<IFloatValue> Time;
};

// Calls the requester back, with one of the context's nodes.
struct ObjectCallback final : ICommandData {
    ENGINE_OBJECT(ObjectCallback);
    // The member takes the name of its type, so the type has to be written with its namespace.
    Command::SceneObjectKey SceneObjectKey{};
    Command::CallbackKey CallbackKey{};
};

struct PlayHaptic final : ICommandData {
    ENGINE_OBJECT(PlayHaptic);
    Engine::HapticPreset Preset{};
};

struct PlayParticle final : ICommandData {
    ENGINE_OBJECT(PlayParticle);
    Command::SceneObjectKey SceneObjectKey{};
};

struct PlaySequencer final : ICommandData {
    ENGINE_OBJECT(PlaySequencer);
    Command::SceneObjectKey SceneObjectKey{};
};

struct SetActive final : ICommandData {
    ENGINE_OBJECT(SetActive);
    Command::SceneObjectKey SceneObjectKey{};
    bool Active = false;
};

struct ShakeCamara final : ICommandData {
    ENGINE_OBJECT(ShakeCamara);
    bool PlayHaptic = false;
    // Else the shake of VisualSettings.
    bool UseCustomValue = false;
    // Duration and Magnitude are ignored unless UseCustomValue is set.
    float Duration = 0.1f;
    float Magnitude = 0.1f;
};

// Runs ContextAddNumber in spite of the Int in its name. The fraction is stored, and is lost when
// GetCache reads the number back.
class ContextAddIntExecute final : public InstantExecute<ContextAddNumber> {
    void OnStart() override;
};

class DelayTimeExecute final : public TimedExecute<DelayTime> {
    void OnStart() override;
};

class ObjectCallbackExecute final : public InstantExecute<ObjectCallback> {
    void OnStart() override;
};

class PlayHapticExecute final : public InstantExecute<PlayHaptic> {
    void OnStart() override;
};

class PlayParticleExecute final : public InstantExecute<PlayParticle> {
    void OnStart() override;
};

class PlaySequencerExecute final : public InstantExecute<PlaySequencer> {
    void OnStart() override;
};

class SetActiveExecute final : public InstantExecute<SetActive> {
    void OnStart() override;
};

class ShakeCamaraExecute final : public InstantExecute<ShakeCamara> {
    void OnStart() override;
};

}
