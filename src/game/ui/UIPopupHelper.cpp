/*
 * Opens the common popups: message boxes, toasts, the reward list and the request for a rating.
 * Templates come from OutgamePrefabPath and go to the UIManager, with open data where the popup
 * needs it. The reward overloads turn their sources into one list of items and meet in
 * OpenRewardCollectInternal, and both rating overloads meet in OpenRateUsPopupInternal. Where a
 * completion callback is taken, it is also run when no popup opens, so a caller can chain its next
 * step on it.
 */
#include "game/ui/UIPopupHelper.h"

#include "game/data/localization/LocalizeContainer.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/ConditionChecker.h"
#include "game/economy/StoreProductInfo.h"
#include "game/lobby/ItemHelper.h"
#include "game/ui/UIRateUsPopup.h"
#include "game/ui/UIRewardCollectPopup.h"
#include "kit/ui/UIManager.h"

using namespace Engine;
using Mox::UI::UIManager;
using UIManagerExtension::AddWithOpenData;

// The box comes back with its template's texts; the caller fills it through the chained setters.
Ref<UIMessageBoxOk> UIPopupHelper::GetMessageBox_Ok() {
    return UIManager::Instance()->Add<UIMessageBoxOk>(OutgamePrefabPath::Instance()->UIMessageBoxOk, eUILayer::SYSTEM);
}

Ref<UIMessageBoxOkNo> UIPopupHelper::GetMessageBox_OkNo() {
    return UIManager::Instance()->Add<UIMessageBoxOkNo>(OutgamePrefabPath::Instance()->UIMessageBoxOkNo,
                                                        eUILayer::SYSTEM);
}

std::string UIPopupHelper::GetErrorMessage(std::string_view key, std::span<const FormatArg> args) {
    const LocalizeManager& texts = LocalizeManager::Instance();
    // A key that has no text gives the general error message, and the arguments are dropped with
    // it.
    if (!LocalizeContainer::Instance().ContainKey(key))
        return texts.GetString("unknown_error");
    return args.empty() ? texts.GetString(key) : texts.GetString(key, args);
}

void UIPopupHelper::ShowToastMessage(std::string_view messageKey, UIToastMessage::IconType iconType, float delay,
                                     float duration, const std::vector<FormatArg>& messageArgs) {
    // Toasts may be asked for when there is no UIManager; the message is then simply not shown.
    const auto ui = UIManager::Instance();
    if (!ui)
        return;
    // Takes away the toast on show, so that a new message replaces it and does not lie over it.
    if (const auto showing = ui->GetUIBase<UIToastMessage>(eUILayer::SYSTEM))
        showing->Remove();
    AddWithOpenData<UIToastMessage>(
        OutgamePrefabPath::Instance()->UIToastMessage,
        UIToastMessage::OpenData{GetErrorMessage(messageKey, messageArgs), iconType, delay, duration},
        eUILayer::SYSTEM);
}

void UIPopupHelper::ShowOfflineMessage() {
    ShowToastMessage("error_network_offline", UIToastMessage::IconType::Network);
}

void UIPopupHelper::ShowUnopenedLinkMessage(const std::string& url) {
    constexpr float ReadingSeconds = 6;
    // No delay, and a longer reading time because the message contains the whole address.
    ShowToastMessage("error_link_not_opened", UIToastMessage::IconType::None, 0, ReadingSeconds, {FormatArg(url)});
}

void UIPopupHelper::OpenRewardCollect(int changedCoin, int changedPeriodHeartSec, Callback onComplete, eUILayer layer) {
    OpenRewardCollectInternal(ItemHelper::GetItemInfos(changedCoin, changedPeriodHeartSec), std::move(onComplete),
                              layer);
}

void UIPopupHelper::OpenRewardCollect(const std::vector<StoreSubProductInfo>& storeSubProductInfos, Callback onComplete,
                                      eUILayer layer) {
    OpenRewardCollectInternal(ItemHelper::GetItemInfos(storeSubProductInfos), std::move(onComplete), layer);
}

void UIPopupHelper::OpenRewardCollect(const std::vector<Row<AttendanceRewardDataTableRecord>>& rewardDatas,
                                      Callback onComplete, eUILayer layer) {
    OpenRewardCollectInternal(ItemHelper::GetItemInfos(rewardDatas), std::move(onComplete), layer);
}

void UIPopupHelper::OpenRewardCollectInternal(std::vector<ItemInfo> rewardItemInfos, Callback onComplete,
                                              eUILayer layer) {
    const AssetRef& key = OutgamePrefabPath::Instance()->Attendance.UIAttendanceCollectRewardPopup;
    // An empty list opens nothing, as the test comes before the call. The callback is copied into
    // the open data and not moved, since it is still needed below if the popup fails to open.
    const bool opened = !rewardItemInfos.empty() &&
                        AddWithOpenData<UIRewardCollectPopup>(
                            key, UIRewardCollectPopup::OpenData{std::move(rewardItemInfos), onComplete}, layer);
    // Only when nothing opened: otherwise the popup holds the callback, and running it here as
    // well would do it twice.
    if (!opened && onComplete)
        onComplete();
}

void UIPopupHelper::OpenRateUsPopup(CONDITIONCHECKER_TYPE checkType, int checkValue) {
    // The popup is dropped, so this overload returns without waiting for an answer.
    OpenRateUsPopupInternal(checkType, checkValue);
}

// The callback is taken by value, so it lives in the coroutine while the popup is open. If no
// popup is due, the wait is skipped and the callback runs at once.
Task<> UIPopupHelper::OpenRateUsPopup(CONDITIONCHECKER_TYPE checkType, int checkValue, Callback onComplete) {
    if (const auto popup = OpenRateUsPopupInternal(checkType, checkValue))
        co_await popup->Await();
    if (onComplete)
        onComplete();
}

// Returns null unless the request is due: the user has not finished rating, the table has a row
// for this check and value, the row's own condition is met, and that row has not been shown.
Ref<UIRateUsPopup> UIPopupHelper::OpenRateUsPopupInternal(CONDITIONCHECKER_TYPE checkType, int checkValue) {
    auto& user = ClientInfoManager::Instance().UserInfo();
    if (user.RateFinish())
        return nullptr;
    const auto row = TableDataManager::Instance().RateUsDataTable->GetData(checkType, checkValue);
    if (!row || !ConditionChecker::Instance().MeetCondition(row->ConditionType, row->ConditionValue) ||
        user.IsShow(row->Index))
        return nullptr;
    // Done before the popup is added, so the row counts as used whether or not it opens.
    user.Apply(row->Index);
    return UIManager::Instance()->Add<UIRateUsPopup>(OutgamePrefabPath::Instance()->UIRateUs, eUILayer::SYSTEM);
}
