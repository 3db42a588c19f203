#pragma once

#include "game/data/tables/Records.h"
#include "kit/common/Singleton.h"

#include <map>
#include <memory>
#include <span>

namespace Game::Event {

// What a row of the event-trigger table can do.
class IAction {
public:
    virtual ~IAction() = default;

    virtual ACTION_TYPE ActionType() const = 0;
    // True when it was carried out.
    virtual bool DoAction(std::span<const std::string> values) = 0;
};

class ActionBase : public IAction {};

// Its first value is the index of a tutorial row.
class StartTutorial final : public ActionBase {
public:
    ACTION_TYPE ActionType() const override { return ACTION_TYPE::START_TUTORIAL; }
    bool DoAction(std::span<const std::string> values) override;

private:
    static void CompleteTutorial(const TutorialDataTableRecord& tutorialData);
};

class ActionContainer final : public Mox::Common::Singleton<ActionContainer> {
public:
    // Replaces the action of the same type.
    void RegistAction(std::unique_ptr<IAction> action);
    bool TryDoAction(ACTION_TYPE actionType, std::span<const std::string> values) const;

    static std::string ToString(std::span<const std::string> stringArray);

private:
    friend Singleton;
    ActionContainer();

    std::map<ACTION_TYPE, std::unique_ptr<IAction>> _container;
};

}
