/*
 * Drives the lobby page: it lays out the room for the banner, opens popups and reports the chosen
 * stage to the listener, which starts the play. Normal play, developer play and rank play all end
 * in that one listener call, but only normal play asks for hearts first. Rank play starts from the
 * rank popup, which calls back into this page for a free or an ad-paid entry. Tasks that wait for
 * the network or an ad carry a token of the current visit, which OnExit cancels.
 */
#include "game/lobby/UILobbyMain.h"

#include "engine/core/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/app/AppStateUpdater.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/lobby/UILobbyTopMenu.h"
#include "game/lobby/attendance/UIAttendancePopup.h"
#include "game/lobby/popups/UINoAdsPopup.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/common/ArgParser.h"
#include "kit/common/EngineExtension.h"
#include "kit/ui/IndicatorManager.h"
#include "kit/ui/UIManager.h"

using Network::ActionType;
using Network::VantelServiceManager;
using UIManagerExtension::AddWithOpenData;

namespace {

constexpr int DefaultRankStageIndex = 1001;
constexpr int DefaultRankAdsEntry = 5;

UserLocalInfo& User() {
    return ClientInfoManager::Instance().UserInfo();
}

void SendRankLog(ActionType action) {
    if (const auto network = VantelServiceManager::Instance())
        network->SendActionLog(Network::CatetoryType::RANKSTARTPOPUP, action);
}

}

ENGINE_DESCRIBE(UILobbyMain, Mox::UI::UIBase) {
    ENGINE_FIELDS(TopMenu, PlayButtonText, PlayButton, LobbyRoot, AdsObj, DefaultBannerSize, NoAdsButton, DevRoot,
                  TestPlayButton, TestStageIndexInput);
    ENGINE_METHODS(OnClickEnterGame, OnClickRank, OnClickNoAds, OnClickAttendancePopup, OnClickStore, OnClickSkin,
                   OnClickEnterGameDev, TestStage);
}

void UILobbyMain::OnEnter() {
    // OnExit cancels the source, so each visit needs a new one; a token from the old one would
    // stop the rank tasks at their first check.
    _visit = {};
    _listener = GetParam<Engine::Ref<IListener>>(PARAM_LISTENER);
    // An owner of the pass has no layout change to wait for, so no listener is added. OnExit
    // removes it in either case.
    if (!User().NoAds())
        StoreManager::Instance().AddStorePurchaseListener(this);
    EngineExtension::SetActive(DevRoot, false);
    SetPlayButton();
    SetLobbyLayout();
    TopMenu->OnEnter();
}

void UILobbyMain::OnUpdate(float /*deltaTime*/) {
    TopMenu->UIHeart->UpdateHeartDesc();
}

void UILobbyMain::OnExit() {
    // From here on, a rank request or an ad still in progress ends at ThrowIfCancelled and neither
    // opens a popup nor starts a stage from the closed page.
    _visit.Cancel();
    TopMenu->OnExit();
    StoreManager::Instance().RemoveStorePurchaseListener(this);
}

bool UILobbyMain::OnBackButton() {
    // The app quits only from the OK callback; this method returns the base result without waiting
    // for the player's choice.
    UIPopupHelper::GetMessageBox_Ok()
        ->SetTitleLocalizeKey("exit_popup_title")
        .SetMessageLocalizeKey("exit_popup_text")
        .SetOkButtonLocalizeKey("exit_popup_button_yes")
        .SetOnOk([] { AppStateUpdater::Instance()->ApplicationQuit(); });
    return UIBase::OnBackButton();
}

void UILobbyMain::SetPlayButton() {
    if (PlayButtonText)
        PlayButtonText->SetText(LocalizeManager::Instance().GetString("lobby_play_button_lv", User().CurrentStage()));
}

void UILobbyMain::SetLobbyLayout() {
    EngineExtension::SetActive(NoAdsButton, !User().NoAds());
    RefreshLobbyRoot(User().NoAds());
}

void UILobbyMain::RefreshLobbyRoot(bool noAds) {
    EngineExtension::SetActive(AdsObj, !noAds);
    AdsObj->SetLength(1, DefaultBannerSize.y);
    // Raises the lower edge of the page by the height of the banner and keeps x. With a banner 150
    // high, y becomes 150, and with the pass it goes back to 0.
    LobbyRoot->SetOffsetMin({LobbyRoot->OffsetMin().x, noAds ? 0.0f : DefaultBannerSize.y});
    EngineExtension::ForceRebuildLayoutImmediate(LobbyRoot);
}

void UILobbyMain::OnPurchase(const StoreProductInfo& productInfo) {
    if (productInfo.IncludeNoAds())
        SetLobbyLayout();
}

void UILobbyMain::OnUpdateNoAdsState(bool /*noAds*/) {
    // The layout follows the stored user flag and not the argument, so the flag must be up to date
    // before this call.
    SetLobbyLayout();
}

void UILobbyMain::OnClickEnterGame() {
    // When play is refused, the tap opens the heart popup instead, and neither the log nor the
    // listener is reached.
    if (!CurrencyManager::Instance().CanPlayStage(1))
        return TopMenu->OnClickHeart();
    const int stage = User().CurrentStage();
    VantelServiceManager::Instance()->SendStageFunnelLog(stage, true);
    _listener->OnClickEnterGame(stage);
}

void UILobbyMain::TestStage(std::string stage) {
    int index = 0;
    const bool parsed = ArgParser::TryToInt(stage, index);
    // The index counts only if parsing succeeded, hence the order of the two tests. Unreadable
    // text and a number without a stage each get their own message below.
    if (parsed && TableDataManager::Instance().StageDataTable->ContainsKey(index))
        return _listener->OnClickEnterGame(index);
    UIPopupHelper::GetMessageBox_Ok()->SetTitle("Error").SetMessage(
        parsed ? fmt::format("Wrong StageIndex ({0}, {1})", stage, index)
               : fmt::format("StageIndex parse failed.({0}, {1})", stage, 0));
}

void UILobbyMain::OnClickNoAds() {
    StoreProductList products = StoreManager::Instance().GetStoreProductInfos(StoreProductType::NoAds);
    // With no such product on offer the tap does nothing, as the popup would have nothing to sell.
    if (!products.empty())
        AddWithOpenData<UINoAdsPopup>(OutgamePrefabPath::Instance()->Popup.UINoAdsPopup,
                                      UINoAdsPopup::OpenData{std::move(products)});
}

void UILobbyMain::OnClickAttendancePopup() {
    AddWithOpenData<UIAttendancePopup>(OutgamePrefabPath::Instance()->Attendance.UIAttendancePopup,
                                       UIAttendancePopup::OpenData{});
}

void UILobbyMain::OnClickStore() {
    OpenStoreIfOnline();
}

void UILobbyMain::OnClickSkin() {
    UIPopupHelper::ShowToastMessage("error_coming_soon");
}

void UILobbyMain::OnClickRank() {
    // A slow request outlasts its touch block, so the button can be tapped again meanwhile.
    if (std::exchange(_rankRequestPending, true))
        return;
    // Clearing the flag lets the next tap start a new request. The request can outlast the page,
    // so the callback goes through a Ref and tests it first.
    OpenRankPopupSync(_visit.Token()).WhenDone([self = Engine::Ref(this)] {
        if (self)
            self->_rankRequestPending = false;
    });
}

Engine::Task<> UILobbyMain::OpenRankPopupSync(Engine::CancellationToken exited) {
    // The pending flag is cleared once the popup is up, so a popup that is still open needs its
    // own check against a second one.
    if (_uiRankPopup && _uiRankPopup->IsOpened())
        co_return;
    {
        // The braces limit the block to the request: it is released before the popup is added, and
        // also if the fetch throws.
        const IndicatorBlock block(IndicatorOption::Clean, "OpenRankPopupSync");
        co_await UIRankPopup::FetchRankInfo();
    }
    // The page may have been left during the fetch. Throwing here skips the log and keeps this
    // page from being handed to a new popup as its listener.
    exited.ThrowIfCancelled();
    SendRankLog(ActionType::ENTER);
    _uiRankPopup =
        AddWithOpenData<UIRankPopup>(OutgamePrefabPath::Instance()->Rank.UIRankPopup, UIRankPopup::OpenData{this});
}

void UILobbyMain::OnClickChallengeFree() {
    // The argument tells a free entry (true) from one paid for with an ad (false), and it is
    // recorded before the stage starts.
    ClientInfoManager::Instance().RankInfo().RankPlayEnter(true);
    OnClickEnterRankGame();
}

void UILobbyMain::OnClickChallengeAds() {
    // The limit is the number of ad entries allowed: with 5, counts of 0 to 4 may watch an ad and
    // a count of 5 gets the toast.
    const int limit =
        TableDataManager::Instance().ConstantDataTable->GetInt(ConstantKey::Rank_Stage_Ads_Entry, DefaultRankAdsEntry);
    if (!VantelServiceManager::IsOnline())
        UIPopupHelper::ShowOfflineMessage();
    else if (ClientInfoManager::Instance().RankInfo().RankAdsPlayCount() >= limit)
        UIPopupHelper::ShowToastMessage("rank_ads_entry_limit");
    else
        WatchAdForRankGame(_visit.Token()).Forget();
}

Engine::Task<> UILobbyMain::WatchAdForRankGame(Engine::CancellationToken exited) {
    SendRankLog(ActionType::START);
    // Any result other than Success is logged as a failure and uses up no entry.
    if (co_await AdvertisementManager::Instance().ShowAd(ADS_TYPE::RANK_ENTER, false) !=
        Mox::ADS::ResultCode::Success) {
        SendRankLog(ActionType::FAIL);
        co_return;
    }
    // Logged before the cancellation check, so an ad watched to its end is recorded even if the
    // page has closed meanwhile; the entry is then not counted and no stage starts.
    SendRankLog(ActionType::END);
    exited.ThrowIfCancelled();
    ClientInfoManager::Instance().RankInfo().RankPlayEnter(false);
    OnClickEnterRankGame();
}

void UILobbyMain::OnClickEnterRankGame() {
    // The rank stage takes the same way as a normal one, so its index also needs a row in the
    // stage table for LobbyScene to start it.
    _listener->OnClickEnterGame(
        TableDataManager::Instance().ConstantDataTable->GetInt(ConstantKey::Rank_Stage_Index, DefaultRankStageIndex));
}
