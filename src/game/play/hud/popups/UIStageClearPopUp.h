/*
 * Declares the popup of a won stage, which draws the rewards it is handed and answers a single
 * tap.
 */
#pragma once

#include "engine/core/Asset.h"
#include "game/network/ActionType.h"
#include "game/play/GameCache.h"
#include "game/play/events/GameEvents.h"
#include "game/play/hud/Listeners.h"
#include "kit/ui/UIBasePopup.h"

namespace Game::inline UI {

// A won stage. It only shows the rewards: the play has granted them already.
class UIStageClearPopUp final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIStageClearPopUp);

    using IListener = IStageClearListener;
    struct OpenData {
        // Static, so it works on a list without an OpenData; the popup sums its coins with it.
        static int GetRequireRewardsSum(const Event::RewardRows& rewardList, STAGE_REWARD_TYPE sumRequire);

        Engine::Ref<IListener> Listener;
        int StageIndex = 0;
        Event::RewardRows RewardList;
        Event::RewardRows DropList;
        Game::ActionLogCache ActionLogCache;
    };

    bool IsBackButton() const override { return false; }
    void OnEnter() override;
    // Acts once.
    void OnClickButton();

    Engine::AssetRef RewardPrefab;
    Engine::Ref<Engine::Node> RewardRoot;

private:
    void AddRewardIcons(const Event::RewardRows& rewards);
    void SendCoinLog(Network::ActionType action, int coins) const;

    OpenData _openData;
    // Kept apart from _openData.Listener: OnClickButton empties this one to mark the tap as used,
    // while _openData stays whole for the logs.
    Engine::Ref<IListener> _listener;
};

}
