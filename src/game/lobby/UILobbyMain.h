#pragma once

#include "game/economy/StoreManager.h"
#include "game/lobby/rank/UIRankPopup.h"
#include "kit/ui/UIBase.h"

namespace Engine {
class Button;
class InputField;
}

class UILobbyTopMenu;

// The lobby's page: the play button, the ways to its popups, and room for the banner.
class UILobbyMain final : public Mox::UI::UIBase, public StoreManager::IStorePurchase, public UIRankPopup::IListener {
public:
    ENGINE_OBJECT(UILobbyMain);

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClickEnterGame(int stageIndex) = 0;
    };

    // The parameter that holds a Ref<IListener>.
    static constexpr char PARAM_LISTENER[] = "PARAM_LISTENER";

    bool IsBackButton() const override { return true; }
    bool IgnoreTransparentBack() const override { return true; }
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    bool OnBackButton() override;

    void OnPurchase(const StoreProductInfo& productInfo) override;
    void OnUpdateNoAdsState(bool noAds) override;
    void OnClickChallengeFree() override;
    void OnClickChallengeAds() override;

    void OnClickEnterGame();
    void OnClickRank();
    void OnClickNoAds();
    void OnClickAttendancePopup();
    void OnClickStore();
    void OnClickSkin();
    void OnClickEnterGameDev() {}
    // For developers: plays the stage whose number was typed, whatever the hearts.
    void TestStage(std::string stage);

    // Gives the banner its strip, or the page the whole height.
    void RefreshLobbyRoot(bool noAds);

    Engine::Ref<UILobbyTopMenu> TopMenu;
    Engine::Ref<Engine::Label> PlayButtonText;
    Engine::Ref<Engine::Button> PlayButton;
    Engine::Ref<Engine::UiRect> LobbyRoot;
    Engine::Ref<Engine::UiRect> AdsObj;
    glm::vec2 DefaultBannerSize{0.0f};
    Engine::Ref<Engine::Node> NoAdsButton;
    // The developers' row, which players never see.
    Engine::Ref<Engine::Node> DevRoot;
    Engine::Ref<Engine::Button> TestPlayButton;
    Engine::Ref<Engine::InputField> TestStageIndexInput;

private:
    void SetPlayButton();
    void SetLobbyLayout();
    Engine::Task<> OpenRankPopupSync(Engine::CancellationToken exited);
    Engine::Task<> WatchAdForRankGame(Engine::CancellationToken exited);
    void OnClickEnterRankGame();

    Engine::Ref<IListener> _listener;
    Engine::Ref<UIRankPopup> _uiRankPopup;
    bool _rankRequestPending = false;
    Engine::CancellationSource _visit;
};
