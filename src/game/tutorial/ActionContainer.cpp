/*
 * Carries out the actions that event-trigger rows ask for. The container holds one action object
 * per type and hands it the row's values; its constructor registers StartTutorial, which looks up
 * a tutorial row, starts it and records it as complete when it ends.
 */
#include "game/tutorial/ActionContainer.h"

#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/tutorial/TutorialManager.h"
#include "kit/common/ArgParser.h"

#include <numeric>

namespace Game::Event {

bool StartTutorial::DoAction(std::span<const std::string> values) {
    int index = 0;
    // No value, or one that is not a number, counts as not carried out, which lets the caller try
    // something else.
    if (values.empty() || !ArgParser::TryToInt(values.front(), index))
        return false;
    const auto row = TableDataManager::Instance().TutorialDataTable->GetValue(index);
    const auto manager = row ? Tutorial::TutorialManager::Instance() : nullptr;
    // A skip counts as done.
    const auto onEnd = [row](bool /*isSkip*/) { CompleteTutorial(*row); };
    // The manager is null when the row is, so the row is not used without having been found.
    return manager && manager->StartTutorial(row, onEnd, Mox::UI::eUILayer::BASE, false);
}

void StartTutorial::CompleteTutorial(const TutorialDataTableRecord& tutorialData) {
    ClientInfoManager::Instance().TutorialInfo().Apply(tutorialData.Index, true);
}

ActionContainer::ActionContainer() {
    RegistAction(std::make_unique<StartTutorial>());
}

// The action must not be null, as it is asked for its own type.
void ActionContainer::RegistAction(std::unique_ptr<IAction> action) {
    const ACTION_TYPE type = action->ActionType();
    _container[type] = std::move(action);
}

bool ActionContainer::TryDoAction(ACTION_TYPE actionType, std::span<const std::string> values) const {
    const auto found = _container.find(actionType);
    // NONE is refused even if an action was registered under it.
    return actionType != ACTION_TYPE::NONE && found != _container.end() && found->second->DoAction(values);
}

// Joins without a separator, so "1", "23" and "12", "3" both give "123".
std::string ActionContainer::ToString(std::span<const std::string> stringArray) {
    return std::accumulate(stringArray.begin(), stringArray.end(), std::string());
}

}
