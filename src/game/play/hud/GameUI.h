/*
 * Gathers in one page the answers of the play's popups and of the special-shot button. The page
 * implements the listener interfaces of Listeners.h, so a popup needs no more than a reference to
 * its own interface and calls back into the page when the player chooses. Stage data is read
 * through _gameCache, which the page shares but cannot change.
 */
#pragma once

#include "engine/core/Asset.h"
#include "game/network/ActionType.h"
#include "game/play/GameCache.h"
#include "game/play/GameInstance.h"
#include "game/play/events/GameEvents.h"
#include "game/play/hud/Listeners.h"
#include "kit/ui/UIBase.h"

class GameTopUI;
class HolyMolyButton;

namespace Game::Battle {
class CameraController;
}

namespace Game::inline UI {

class GameBottomUI;

// The in-game page. Every way out of a play leads through it: it opens the pause and end popups, which pause the play
// by being in the system layer, and books what their answers mean for the player.
class GameUI final : public Mox::UI::UIBase,
                     public IStageClearListener,
                     public IFailedListener,
                     public IHolyMolyListener,
                     public ISettingsListener,
                     public IExitListener,
                     public IRankResultListener {
public:
    ENGINE_OBJECT(GameUI);

    using IListener = IGameUIListener;
    struct OpenData {
        Engine::Ref<IListener> Listener;
    };

    void Init(GameInstance& gameInstance, Battle::CameraController& cameraController);
    // Reads the cache without a check, so it may be called only once _gameCache is set; IsRank has
    // the same need.
    int StageIndex() const { return _gameCache->StageData->Index; }

    bool IsBackButton() const override { return true; }
    void OnEnter() override;
    void OnExit() override {}
    bool OnBackButton() override;
    void OnClickBackButton();

    void OnClickButton(const UIStageClearPopUp&) override;
    // Comes at most once per opening, and the popup does not close itself after it.
    void OnClickButton(const UIFailedPopUp&) override;
    void OnClickContinue(const UIFailedPopUp&) override;
    // shotCount is the button's whole ComboStack, so at least 1: the button swallows clicks at 0.
    void OnClickHolyMoly(int shotCount) override;
    // Empty because the settings popup removes itself right after this call.
    void OnClickContinue(const UISettingsInGamePopUp&) override {}
    // Runs while the settings popup is still open, since that popup removes itself after the call.
    void OnClickExit() override;
    void OnClickContinue(const UIExitInGamePopUp&) override {}
    void OnClickGiveUp() override;
    void OnClickButton(const UIRankResultPopup&) override;

    // For the UI effects of visual commands that name no root of their own.
    Engine::Ref<Engine::Node> FxRoot;
    Engine::Ref<GameTopUI> TopUI;
    Engine::Ref<GameBottomUI> BottomUI;
    Engine::Ref<HolyMolyButton> HolyMoly;
    Engine::AssetRef RankResultPopupKey;
    Engine::AssetRef StageClearPopupKey;
    Engine::AssetRef StageFailedPopupKey;
    Engine::AssetRef HolyMolyPopupKey;
    Engine::AssetRef SettingsPopupKey;
    Engine::AssetRef ExitGamePopupKey;

private:
    void InitUI(Battle::CameraController& cameraController);
    void InitRouter();
    bool IsRank() const { return _gameCache->StageData->Mode == STAGE_TYPE::RANK; }

    void OnGameEnd(const Event::OnGameEnd& gameEnd);
    void OnStageClear(const Event::OnGameEnd& gameEnd);
    void OnStageFailed(const Event::OnGameEnd& gameEnd);
    void OpenRankResultPopup(const Event::OnGameEnd& gameEnd);

    void ReserveAdvertisement(bool isClear);
    void SendActionLog(Network::CatetoryType category, Network::ActionType action) const;
    void LeaveForLobby();

    Engine::Ref<GameInstance> _gameInstance;
    std::shared_ptr<const GameCache> _gameCache;
    Engine::Ref<IListener> _listener;
};

}
