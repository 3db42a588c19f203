/*
 * Lays out a monster's behaviour as state objects, one current at a time, with MonsterStateUpdater
 * forwarding touches to the current one. A state reaches its monster through the updater and asks
 * the same updater for its successor.
 */
#pragma once

#include "engine/core/Math.h"
#include "kit/common/StateUpdater.h"

#include <string_view>

namespace Game::Voppy {

class MonsterStateUpdater;
class VoppyMonster;

class MonsterState : public StateBase {
public:
    explicit MonsterState(MonsterStateUpdater& stateUpdater) : StateUpdater(stateUpdater) {}

    virtual std::string_view Name() const = 0;
    void OnEnter() override {}
    void OnExit() override {}
    virtual void OnTouch(glm::vec2 touchPos) = 0;

protected:
    // Defined in the .cpp, since MonsterStateUpdater is still incomplete at this point.
    VoppyMonster& Owner() const;

    // A reference, so the updater must outlive its states.
    MonsterStateUpdater& StateUpdater;
};

class MonsterStateUpdater final : public StateUpdater<MonsterState> {
public:
    // Begins as Normal.
    explicit MonsterStateUpdater(VoppyMonster& owner);

    std::string_view CurrentStateName() const { return CurrentState()->Name(); }
    void OnTouch(glm::vec2 touchPos) { CurrentState()->OnTouch(touchPos); }

    VoppyMonster& Owner;
};

// Each tap squeezes out one hit point.
class Normal final : public MonsterState {
public:
    using MonsterState::MonsterState;

    std::string_view Name() const override { return "Normal"; }
    void OnUpdate(float deltaTime) override;
    void OnTouch(glm::vec2 touchPos) override;
};

// Squeezed dry: it takes some taps to wake it.
class Dead final : public MonsterState {
public:
    explicit Dead(MonsterStateUpdater& stateUpdater);

    std::string_view Name() const override { return "Dead"; }
    void OnUpdate(float deltaTime) override;
    void OnTouch(glm::vec2 touchPos) override;

private:
    // Starts at 0 for each death, because Normal makes a new Dead each time.
    int _touchedCount = 0;
    // Read from the settings at construction, so a later change there does not affect a monster
    // already in this state.
    int _requireRevival;
};

// Just woken: for a moment squeezes are free, stunned or not.
class Revival final : public MonsterState {
public:
    explicit Revival(MonsterStateUpdater& stateUpdater);

    std::string_view Name() const override { return "Revival"; }
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnTouch(glm::vec2 touchPos) override;

private:
    float _revivalStateDuration;
    // Time spent in this state; Normal is asked for on the first update that finds it at the
    // duration or beyond.
    float _timer = 0;
};

}
