/*
 * Matches a game event against the table rows for its type and runs the action of the first row
 * that goes through.
 */
#include "game/tutorial/EventTriggerManager.h"

#include "game/data/tables/TableDataManager.h"
#include "game/economy/ConditionChecker.h"
#include "game/tutorial/ActionContainer.h"
#include "kit/common/ArgParser.h"

namespace Game::Event {

bool StageTrigger::MeetTrigger(std::span<const std::string> values) const {
    // A row without values meets no stage.
    return !values.empty() && StageIndex == ArgParser::ToInt(values.front());
}

ACTION_TYPE EventTriggerManager::RaiseEvent(const IEventTrigger& eventTrigger) const {
    const auto& table = TableDataManager::Instance().EventTriggerDataTable;
    for (const auto& row : table->GetEventTriggerList(eventTrigger.EventTriggerType())) {
        // The action comes last because it has effects: it must not run until the trigger and the
        // condition are met. If it fails, the search goes on to the next row, and NONE is answered
        // when no row succeeds.
        if (eventTrigger.MeetTrigger(row->EventTriggerValue) &&
            ConditionChecker::Instance().MeetCondition(row->ConditionType, row->ConditionValue,
                                                       row->ConditionRequire) &&
            ActionContainer::Instance().TryDoAction(row->Action, row->ActionValue))
            return row->Action;
    }
    return ACTION_TYPE::NONE;
}

}
