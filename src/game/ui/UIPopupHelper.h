#pragma once

#include "game/data/tables/Records.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIToastMessage.h"

class UIRateUsPopup;
struct StoreSubProductInfo;

// Opens the popups that every screen shares, in the SYSTEM layer unless one is given.
class UIPopupHelper {
public:
    using Callback = std::function<void()>;
    using eUILayer = Mox::UI::eUILayer;

    UIPopupHelper() = delete;

    // GetMessageBox_Ok()->SetTitleLocalizeKey(...).SetMessageLocalizeKey(...).SetOnOk(...), which can be awaited.
    static Engine::Ref<UIMessageBoxOk> GetMessageBox_Ok();
    static Engine::Ref<UIMessageBoxOkNo> GetMessageBox_OkNo();

    // Replaces the toast that is showing. A key without a text shows the unknown-error text.
    static void ShowToastMessage(std::string_view messageKey,
                                 UIToastMessage::IconType iconType = UIToastMessage::IconType::None, float delay = 0.0f,
                                 float duration = 1.0f, const std::vector<Engine::FormatArg>& messageArgs = {});
    static void ShowOfflineMessage();
    // Long enough to read the address, which the player then has to open by hand.
    static void ShowUnopenedLinkMessage(const std::string& url);

    // With nothing to show, onComplete runs at once.
    static void OpenRewardCollect(int changedCoin, int changedPeriodHeartSec, Callback onComplete,
                                  eUILayer layer = eUILayer::BASE);
    static void OpenRewardCollect(const std::vector<Row<AttendanceRewardDataTableRecord>>& rewardDatas,
                                  Callback onComplete, eUILayer layer = eUILayer::BASE);
    static void OpenRewardCollect(const std::vector<StoreSubProductInfo>& storeSubProductInfos, Callback onComplete,
                                  eUILayer layer = eUILayer::BASE);
    static void OpenRewardCollectInternal(std::vector<ItemInfo> rewardItemInfos, Callback onComplete,
                                          eUILayer layer = eUILayer::BASE);

    // Each row of the rate-us table is offered once, and none after the player has rated.
    static void OpenRateUsPopup(CONDITIONCHECKER_TYPE checkType, int checkValue);
    // onComplete runs when the popup has closed, or at once if none opened.
    static Engine::Task<> OpenRateUsPopup(CONDITIONCHECKER_TYPE checkType, int checkValue, Callback onComplete);

private:
    static std::string GetErrorMessage(std::string_view key, std::span<const Engine::FormatArg> args);
    static Engine::Ref<UIRateUsPopup> OpenRateUsPopupInternal(CONDITIONCHECKER_TYPE checkType, int checkValue);
};
