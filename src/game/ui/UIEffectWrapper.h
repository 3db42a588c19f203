#pragma once

#include "kit/ui/UIBasePopup.h"

namespace Engine {
class ParticleSource;
class SequenceController;
}

// One flight of reward particles, opened as a UI so that it is drawn over its layer.
class UIEffectWrapper final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIEffectWrapper);

    bool IsPopup() const override { return false; }
    bool IsBackButton() const override { return false; }
    bool IgnoreTransparentBack() const override { return true; }
    void OnEnter() override;
    void OnExit() override;

    // Plays, and closes a second after the last particle has gone.
    Engine::Task<> StartFX();

    // Where the particles fly to.
    Engine::Ref<Engine::Node> target;
    std::function<void()> OnStart;
    // At the exit, whatever caused it.
    std::function<void()> OnComplete;

private:
    void OnDestroy() override { _flight.Cancel(); }

    bool IsParticleSystemAlive() const;
    void EndFX() { Remove(); }

    Engine::Ref<Engine::ParticleSource> particle;
    Engine::CancellationSource _flight;
};

// On a counter's icon, beside a collider: bumps it when a particle arrives.
class SequencerStartUponCollision final : public Engine::Component {
public:
    ENGINE_OBJECT(SequencerStartUponCollision);

    void ParticleCollision();

    Engine::Ref<Engine::SequenceController> controller;
};

// Beside an emitter: tells what its particles hit.
class ParticleUponCollision final : public Engine::Component {
public:
    ENGINE_OBJECT(ParticleUponCollision);

private:
    void OnCreate() override;
};
