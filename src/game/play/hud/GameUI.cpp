/*
 * Carries a play from its end, or from the player's wish to leave, back to the lobby. The game-end
 * event is sorted into rank, clear or failed, each with its own logs and popup, and the popups
 * answer through the OnClick methods. The ways out reserve an advertisement first and then call
 * LeaveForLobby, while a continue goes back to the game instance. Init must run before the end
 * event can be handled, as it fetches the cache that the logs read.
 */
#include "game/play/hud/GameUI.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/AppsFlyerPlugin.h"
#include "game/lobby/events/Events.h"
#include "game/network/VantelServiceManager.h"
#include "game/play/GameContext.h"
#include "game/play/InGameActionLog.h"
#include "game/play/battle/ProjectileController.h"
#include "game/play/hud/GameBottomUI.h"
#include "game/play/hud/GameTopUI.h"
#include "game/play/hud/HolyMolyButton.h"
#include "game/play/hud/popups/PausePopups.h"
#include "game/play/hud/popups/UIFailedPopUp.h"
#include "game/play/hud/popups/UIRankResultPopup.h"
#include "game/play/hud/popups/UIStageClearPopUp.h"
#include "game/ui/HapticManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/ui/UIManager.h"

using Network::ActionType;
using Network::CatetoryType;
using Network::VantelServiceManager;
using Plugins::AppsFlyerPlugin;

namespace Game::inline UI {
namespace {

constexpr int DefaultFirstStageWithAds = 5;

// Popup is named at each call because it cannot be deduced from a nested type. The braces at the
// call then build that popup's OpenData.
template <class Popup>
void OpenPopup(const Engine::AssetRef& key, typename Popup::OpenData data) {
    UIManagerExtension::AddWithOpenData<Popup>(key, std::move(data), Mox::UI::eUILayer::SYSTEM);
}

// Nothing may keep the player from leaving a play.
void ConsumeHeart() {
    // A failure is logged and goes no further, so the caller still reaches its popup or the lobby.
    try {
        CurrencyManager::Instance().ConsumeHeart(1);
    } catch (const std::exception& error) {
        Engine::Log::Warning("[GameUI] No heart was spent: {}", error.what());
    }
}

void SendEndLog(CatetoryType category, ActionType action, const GameCache& cache, const Event::OnGameEnd& gameEnd) {
    VantelServiceManager::Instance()->SendActionLog(category, action,
                                                    InGameActionLog::GetActionInfo(category, action, cache, gameEnd));
}

}

ENGINE_DESCRIBE(Game::GameUI, Mox::UI::UIBase) {
    ENGINE_FIELDS(FxRoot, TopUI, BottomUI, HolyMoly, RankResultPopupKey, StageClearPopupKey, StageFailedPopupKey,
                  HolyMolyPopupKey, SettingsPopupKey, ExitGamePopupKey);
    ENGINE_METHODS(OnClickBackButton);
}

void GameUI::OnEnter() {
    _listener = GetParam<OpenData>(Mox::UI::OpenDataKey).Listener;
}

void GameUI::Init(GameInstance& gameInstance, Battle::CameraController& cameraController) {
    _gameInstance = gameInstance;
    // Fetched before InitRouter subscribes, since OnGameEnd's branches dereference the cache.
    _gameCache = EventRouter::GetCache<GameCache>();
    InitUI(cameraController);
    InitRouter();
}

void GameUI::InitUI(Battle::CameraController& cameraController) {
    TopUI->Init(cameraController);
    BottomUI->Init(*this);
    HolyMoly->Init(*this);
}

void GameUI::InitRouter() {
    Event::OnGameEnd::AddListener(*this, &GameUI::OnGameEnd);
}

void GameUI::OnGameEnd(const Event::OnGameEnd& gameEnd) {
    // Tested first, so a rank play opens the rank result whatever IsClear says, and costs no heart
    // here.
    if (IsRank())
        OpenRankResultPopup(gameEnd);
    else if (gameEnd.IsClear)
        OnStageClear(gameEnd);
    else
        OnStageFailed(gameEnd);
}

void GameUI::OnStageClear(const Event::OnGameEnd& gameEnd) {
    const int stage = StageIndex();
    ClientInfoManager& player = ClientInfoManager::Instance();

    if (stage == 1)
        VantelServiceManager::Instance()->SendCheckTutorial(true, true);
    SendEndLog(CatetoryType::INGAME, ActionType::SUCCESS, *_gameCache, gameEnd);
    // The flag is true only when the stage has been entered exactly once: a clear on the third
    // entry passes false.
    AppsFlyerPlugin::Instance()->ClearStage(stage, player.StageInfo().EnterCount(stage) == 1);

    HapticManager::Instance().PlayPreset(Engine::HapticPreset::Success);
    OpenPopup<UIStageClearPopUp>(StageClearPopupKey,
                                 {*this, stage, gameEnd.RewardList, gameEnd.DropList, _gameCache->ActionLogCache});

    UIPopupHelper::OpenRateUsPopup(CONDITIONCHECKER_TYPE::CLEARSTAGE, stage);
}

// Every loss costs a heart, also one that is then continued.
void GameUI::OnStageFailed(const Event::OnGameEnd& gameEnd) {
    ConsumeHeart();
    SendEndLog(CatetoryType::INGAME, ActionType::FAIL, *_gameCache, gameEnd);
    AppsFlyerPlugin::Instance()->FailStage(StageIndex());

    HapticManager::Instance().PlayPreset(Engine::HapticPreset::Failure);
    // The choice comes back through OnClickContinue or OnClickButton. HasContinue is passed on to
    // the popup as the event gave it.
    OpenPopup<UIFailedPopUp>(StageFailedPopupKey, {*this, gameEnd.HasContinue});
}

void GameUI::OpenRankResultPopup(const Event::OnGameEnd& gameEnd) {
    // The answer may come in the lobby, long after the event went back to its pool.
    auto onComplete = [cache = *_gameCache, gameEnd] {
        SendEndLog(CatetoryType::RANKINGAME_END, ActionType::START, cache, gameEnd);
    };
    // Not awaited, so the popup opens without the server's answer. The callback holds copies and
    // no pointer to this page, and can therefore run after the page is gone.
    VantelServiceManager::Instance()->UpdateUserRank(gameEnd.StageScore, gameEnd.ItemUseCounts, onComplete).Forget();
    OpenPopup<UIRankResultPopup>(RankResultPopupKey, {*this, gameEnd.StageScore});
}

void GameUI::OnClickButton(const UIRankResultPopup&) {
    VantelServiceManager::Instance()->SendActionLog(CatetoryType::RANKINGAME_END, ActionType::COMPLETE);
    // The argument makes no difference in a rank play, where the placement is RANK_END either way.
    ReserveAdvertisement(true);
    LeaveForLobby();
}

void GameUI::OnClickButton(const UIStageClearPopUp&) {
    VantelServiceManager::Instance()->SendFunnelLog(ActionType::FUNNEL_6);
    ReserveAdvertisement(true);
    LeaveForLobby();
}

// Takes no heart, because OnStageFailed took it before the popup opened.
void GameUI::OnClickButton(const UIFailedPopUp&) {
    VantelServiceManager::Instance()->SendFunnelLog(ActionType::FUNNEL_7);
    ReserveAdvertisement(false);
    SendActionLog(CatetoryType::INGAME_FAIL, ActionType::LOBBY);
    LeaveForLobby();
}

void GameUI::OnClickGiveUp() {
    // The monkey's ledger reads this line: keep its wording.
    Engine::Log::Info("[Play] Stage {} is given up", StageIndex());
    // Giving up does not pass through OnStageFailed, so the heart is taken and the failure
    // reported here. A rank play costs none.
    if (!IsRank())
        ConsumeHeart();
    ReserveAdvertisement(false);
    SendActionLog(CatetoryType::INGAME_FAIL, ActionType::LOBBY);
    AppsFlyerPlugin::Instance()->FailStage(StageIndex());
    LeaveForLobby();
}

void GameUI::OnClickContinue(const UIFailedPopUp&) {
    // The popup is also closed when the scene has gone.
    if (!_gameInstance)
        return;
    // Logged as a retry before the attempt, so the line is sent whatever TryContinue does.
    SendActionLog(CatetoryType::INGAME_FAIL, ActionType::RETRY);
    _gameInstance->TryContinue();
}

// Opens the settings popup, unless the play is decided, and leaves the return value to the base
// class.
bool GameUI::OnBackButton() {
    OnClickBackButton();
    return UIBase::OnBackButton();
}

// Once the play is decided, only its end popups lead on: a give-up would cost a second heart for the same loss.
void GameUI::OnClickBackButton() {
    if (_gameInstance && _gameInstance->IsDecided())
        return;
    OpenPopup<UISettingsInGamePopUp>(SettingsPopupKey, {*this});
}

void GameUI::OnClickExit() {
    OpenPopup<UIExitInGamePopUp>(ExitGamePopupKey, {*this, IsRank()});
}

void GameUI::OnClickHolyMoly(int shotCount) {
    // The world must hold a ProjectileController whenever this is called, since the result is used
    // unchecked.
    const Engine::Ref thrower = Engine::Service<Engine::World>().Find<Battle::ProjectileController>();
    Mox::UI::UIManager::Instance()->Add<UIVoppyAreaHolyMoly>(HolyMolyPopupKey);
    thrower->ShotHolyMoly(shotCount);
}

void GameUI::ReserveAdvertisement(bool isClear) {
    const int firstStage =
        TableDataManager::Instance().ConstantDataTable->GetInt("Start_Advertising_Stage", DefaultFirstStageWithAds);
    // If the table gives 5, stage 4 reserves nothing and stage 5 does. Rank plays skip this limit.
    if (!IsRank() && StageIndex() < firstStage)
        return;

    const ADS_TYPE stagePlacement = isClear ? ADS_TYPE::INGAME_STAGECLEAR : ADS_TYPE::INGAME_STAGEFAILED;
    const ADS_TYPE placement = IsRank() ? ADS_TYPE::RANK_END : stagePlacement;
    AdvertisementManager::Instance().UpdateInGamePlayCount(placement);
    // Only queued here. Each caller does this before LeaveForLobby, so the reservation is in the
    // queue by the time the listener is told to leave.
    GameContext::Instance().RaiseEventQueue(std::make_shared<OutGame::Event::ReserveAdvertisement>(placement));
    Engine::Log::Info("[GameUI] RaiseEventQueue");
}

// The back end reads the stage of these logs as the last one cleared in this run, not the one being played.
void GameUI::SendActionLog(CatetoryType category, ActionType action) const {
    // Lets OnClickGiveUp, which serves both modes, call this without a test of its own.
    if (IsRank())
        return;
    VantelServiceManager::Instance()->SendActionLog(
        category, action,
        Network::ActionInfo().Add(Network::ActionInfoType::stage, ClientInfoManager::Instance().ClearStageIndex()));
}

void GameUI::LeaveForLobby() {
    // Without a listener from OnEnter's open data, nothing happens and the page stays.
    if (_listener)
        _listener->OnClickBackButton(true);
}

}
