#pragma once

#include "game/data/tables/Enums.h"
#include "kit/common/Singleton.h"

#include <span>
#include <string>

namespace Game::Event {

// A moment of the game that rows of the event-trigger table can act on.
class IEventTrigger {
public:
    virtual ~IEventTrigger() = default;

    virtual EVENT_TRIGGER_TYPE EventTriggerType() const = 0;
    virtual bool MeetTrigger(std::span<const std::string> values) const = 0;
};

// Meets the rows whose first value is its stage.
class StageTrigger : public IEventTrigger {
public:
    explicit StageTrigger(int stageIndex) : StageIndex(stageIndex) {}

    bool MeetTrigger(std::span<const std::string> values) const final;

    int StageIndex;
};

class EnterStage final : public StageTrigger {
public:
    using StageTrigger::StageTrigger;
    EVENT_TRIGGER_TYPE EventTriggerType() const override { return EVENT_TRIGGER_TYPE::ENTER_STAGE; }
};

class StartStage final : public StageTrigger {
public:
    using StageTrigger::StageTrigger;
    EVENT_TRIGGER_TYPE EventTriggerType() const override { return EVENT_TRIGGER_TYPE::START_STAGE; }
};

class EndStage final : public StageTrigger {
public:
    using StageTrigger::StageTrigger;
    EVENT_TRIGGER_TYPE EventTriggerType() const override { return EVENT_TRIGGER_TYPE::END_STAGE; }
};

class EnterLobby final : public IEventTrigger {
public:
    EVENT_TRIGGER_TYPE EventTriggerType() const override { return EVENT_TRIGGER_TYPE::ENTER_LOBBY; }
    bool MeetTrigger(std::span<const std::string>) const override { return true; }
};

class EventTriggerManager final : public Mox::Common::Singleton<EventTriggerManager> {
public:
    // Answers the action of the first row that meets the trigger and its own condition and whose action succeeds.
    ACTION_TYPE RaiseEvent(const IEventTrigger& eventTrigger) const;

private:
    friend Singleton;
    EventTriggerManager() = default;
};

}
