/*
 * Keeps a stored map from tutorial index to a done flag, and reads from the constant table the two
 * indices that the forced-tutorial check needs.
 */
#include "game/data/user/UserTutorialInfo.h"

#include "game/data/tables/TableDataManager.h"

bool UserTutorialInfo::IsComplete(int tutorialIndex) const {
    return Container().contains(tutorialIndex) && Container().at(tutorialIndex);
}

// Saves only for a new index: Apply(1, false) then Apply(1, true) leaves 1 incomplete.
void UserTutorialInfo::Apply(int tutorialIndex, bool isEnd) {
    if (_saveString.Edit().try_emplace(tutorialIndex, isEnd).second)
        _saveString.Save();
}

void UserTutorialInfo::SetConstantData() {
    const auto& constants = *TableDataManager::Instance().ConstantDataTable;
    _gameTutorialIndex = constants.GetInt(ConstantKey::Game_Tutorial_Index, 1);
    _lobbyTutorialIndex = constants.GetInt(ConstantKey::Lobby_Tutorial_Index, 2);
}
