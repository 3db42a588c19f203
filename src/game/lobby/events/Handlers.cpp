/*
 * Decides what each lobby event does when its turn comes. Each handler checks its conditions when
 * it runs, not when the event was queued, and then waits for a popup or an ad. If a condition
 * fails, the coroutine simply ends, and the base class completes the event so that its listener
 * hears of it.
 */
#include "engine/core/Describe.h"
#include "game/data/TimeManager.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/ConditionChecker.h"
#include "game/economy/StoreManager.h"
#include "game/lobby/attendance/UIAttendancePopup.h"
#include "game/lobby/events/HandlerBase.h"
#include "game/lobby/popups/UINoAdsPopup.h"
#include "game/network/VantelServiceManager.h"
#include "game/tutorial/EventTriggerManager.h"
#include "kit/ui/UIManager.h"

// The event manager finds these by name.
namespace OutGame::Event {

using Network::VantelServiceManager;

namespace {

ClientInfoManager& Player() {
    return ClientInfoManager::Instance();
}

// Opens a popup and gives back the task that ends with it, so the event stays in progress while
// the popup is open. If no popup comes back, the caller gets a default task instead.
template <class Popup>
Engine::Task<> ShowUntilClosed(Ostrel::AssetKey key, typename Popup::OpenData data) {
    const auto popup = UIManagerExtension::AddWithOpenData<Popup>(key, std::move(data));
    return popup ? popup->Await() : Engine::Task<>();
}

}

class AttendanceRewardHandler final : public HandlerBase<AttendanceReward> {
public:
    ENGINE_OBJECT(AttendanceRewardHandler);

private:
    Engine::Task<> HandleAsync(std::shared_ptr<AttendanceReward> /*target*/) override {
        // A trigger that acts has this visit to itself. The reward stays due.
        if (Game::Event::EventTriggerManager::Instance().RaiseEvent(Game::Event::EnterLobby()) != ACTION_TYPE::NONE)
            co_return;
        // Both must hold: the forced tutorial is over and the attendance reset flag is set. The
        // flag is only read here, never cleared.
        if (Player().TutorialInfo().IsCompleteForceTutorial() && Player().AttendanceInfo().AttendanceReset)
            co_await ShowUntilClosed<UIAttendancePopup>(OutgamePrefabPath::Instance()->Attendance.UIAttendancePopup,
                                                        {.ReserveOpen = true});
    }
};

class ReserveAdvertisementHandler final : public HandlerBase<ReserveAdvertisement> {
public:
    ENGINE_OBJECT(ReserveAdvertisementHandler);

private:
    Engine::Task<> HandleAsync(std::shared_ptr<ReserveAdvertisement> target) override {
        // The ad type is the key into the ads table. The row is tested before its condition is
        // read, so a type without a row shows no ad.
        const auto row = TableDataManager::Instance().AdsDataTable->GetValue(target->AdsType);
        if (VantelServiceManager::IsOnline() && row &&
            ConditionChecker::Instance().MeetCondition(row->ConditionType, row->ConditionValue))
            co_await AdvertisementManager::Instance().ShowAd(target->AdsType, true);
    }
};

class ReserveNoAdsPopupHandler final : public HandlerBase<ReserveNoAdsPopup> {
public:
    ENGINE_OBJECT(ReserveNoAdsPopupHandler);

private:
    // The cheap refusals come first: offline, pass already owned, or forced tutorial unfinished.
    // Only then are the play count and the waiting time weighed.
    Engine::Task<> HandleAsync(std::shared_ptr<ReserveNoAdsPopup> /*target*/) override {
        if (VantelServiceManager::IsOnline() && !Player().UserInfo().NoAds() &&
            Player().TutorialInfo().IsCompleteForceTutorial() && CanOpenPopup())
            co_await ShowNoAdsPopup();
    }

    // Enough plays and enough time must both have passed since the last offer. Say 5 plays and
    // 3600 seconds are asked and the last offer came at play 10: play 15 after an hour passes,
    // play 14 does not, nor does play 15 after ten minutes.
    static bool CanOpenPopup() {
        const UserLocalInfo& user = Player().UserInfo();
        // A stored count above the current one counts as no plays: 12 - 15 gives 0, not -3.
        const int playsSince = std::max(Player().PlayCount() - user.NoAdsPopupOpenPlayCount, 0);
        const Engine::TimeSpan timeSince = TimeManager::Instance().GetCurrentLocalTime() - user.NoAdsPopupOpenTime;
        return user.ReserveNoAdsPopup() && playsSince >= user.ReserveNoAdsPopupPlayCount() &&
               timeSince.TotalSeconds() >= user.ReserveNoAdsPopupCooltimeSec();
    }

    static Engine::Task<> ShowNoAdsPopup() {
        auto products = StoreManager::Instance().GetStoreProductInfos(StoreProductType::NoAds);
        // Without products the marks below stay as they were, so a later event can try again
        // without a new wait.
        if (products.empty())
            return {};
        // Both marks restart the wait that CanOpenPopup measures. The time must come from the same
        // local clock that is read there.
        Player().UserInfo().NoAdsPopupOpenTime = TimeManager::Instance().GetCurrentLocalTime();
        Player().UserInfo().NoAdsPopupOpenPlayCount = Player().PlayCount();
        return ShowUntilClosed<UINoAdsPopup>(OutgamePrefabPath::Instance()->Popup.UINoAdsPopup,
                                             {.NoAdsProducts = std::move(products), .ReserveOpen = true});
    }
};

}

ENGINE_DESCRIBE(OutGame::Event::AttendanceRewardHandler, OutGame::Event::IHandler) {}
ENGINE_DESCRIBE(OutGame::Event::ReserveAdvertisementHandler, OutGame::Event::IHandler) {}
ENGINE_DESCRIBE(OutGame::Event::ReserveNoAdsPopupHandler, OutGame::Event::IHandler) {}
