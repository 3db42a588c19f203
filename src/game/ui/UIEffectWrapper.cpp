/*
 * Runs one reward effect from its first particle to its closing. StartFX plays the emitters,
 * reports the start, waits until they have stopped and then removes the UI, and OnExit reports the
 * completion. Meanwhile ParticleUponCollision passes each hit on to the counter that was struck,
 * whose controller then plays.
 */
#include "game/ui/UIEffectWrapper.h"

#include "engine/animation/SequenceController.h"
#include "engine/async/Wait.h"
#include "engine/particles/ParticleSource.h"

using namespace Engine;

ENGINE_DESCRIBE(UIEffectWrapper, UIBasePopup) {
    ENGINE_FIELDS(target);
}
ENGINE_DESCRIBE(SequencerStartUponCollision, Engine::Component) {
    ENGINE_FIELDS(controller);
    ENGINE_METHODS(ParticleCollision);
}
ENGINE_DESCRIBE(ParticleUponCollision, Engine::Component) {}

void UIEffectWrapper::OnEnter() {
    UIBasePopup::OnEnter();
    particle = GetNode().Get<ParticleSource>();
    // A new source for each opening, since OnExit cancels the one before and a cancelled token
    // would stop the next flight's waits.
    _flight = {};
}

void UIEffectWrapper::OnExit() {
    UIBasePopup::OnExit();
    _flight.Cancel();
    OnStart = nullptr;
    // The member is emptied before the call, so the callback cannot run a second time for the same
    // flight.
    if (const auto onComplete = std::exchange(OnComplete, nullptr))
        onComplete();
}

Task<> UIEffectWrapper::StartFX() {
    const CancellationToken token = _flight.Token();
    if (particle) {
        for (ParticleSource* emitter : GetNode().FindAllBelow<ParticleSource>())
            emitter->Play();
    } else {
        Log::Error("The reward effect {} has no particle emitter", key);
    }
    if (const auto onStart = std::exchange(OnStart, nullptr))
        Guarded(onStart);

    // Without an emitter on the wrapper's own node there is nothing to wait for, and the effect
    // closes right after OnStart.
    if (particle) {
        while (IsParticleSystemAlive())
            co_await NextFrame(token);
        co_await DelayMs(1000, token);
    }
    EndFX();
}

bool UIEffectWrapper::IsParticleSystemAlive() const {
    // One emitter still playing is enough to keep the flight alive.
    return GetNode().Search([](Node& node) {
        const auto* emitter = node.Get<ParticleSource>();
        return emitter && emitter->IsPlaying();
    }) != nullptr;
}

void SequencerStartUponCollision::ParticleCollision() {
    if (controller)
        controller->Play();
}

void ParticleUponCollision::OnCreate() {
    const Ref<ParticleSource> emitter = GetNode().Get<ParticleSource>();
    emitter->Hit.Connect(*this, [](Node& other) {
        if (auto* counter = other.Get<SequencerStartUponCollision>())
            counter->ParticleCollision();
    });
}
