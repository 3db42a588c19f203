#pragma once

#include "engine/core/OrderedMap.h"
#include "game/data/user/BaseUserLocalInfo.h"
#include "game/data/user/StoredJson.h"

class UserTutorialInfo final : public BaseUserLocalInfo {
public:
    const Engine::OrderedMap<int, bool>& Container() const { return _saveString.Value(); }
    bool IsComplete(int tutorialIndex) const;
    // Both the game's and the lobby's tutorial are done.
    bool IsCompleteForceTutorial() const { return IsComplete(_gameTutorialIndex) && IsComplete(_lobbyTutorialIndex); }

    // The first state recorded for a tutorial stays.
    void Apply(int tutorialIndex, bool isEnd);

    void SetDefaultInfo() override { Clear(); }
    void SetConstantData() override;
    void Clear() override { _saveString.Clear(); }

private:
    StoredJson<Engine::OrderedMap<int, bool>> _saveString{"UserTutorialInfo_saveString"};
    int _gameTutorialIndex = 0;
    int _lobbyTutorialIndex = 0;
};
