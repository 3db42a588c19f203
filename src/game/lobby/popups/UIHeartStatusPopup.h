/*
 * Joins a lobby popup with the currency listener, so that a change of hearts or coins reaches the
 * open view directly.
 */
#pragma once

#include "game/economy/CurrencyManager.h"
#include "game/lobby/UILobbyPopup.h"

namespace Engine {
class Image;
class Label;
}

// The hearts, the time to the next one, and one heart for coins.
class UIHeartStatusPopup final : public UILobbyPopup, public CurrencyManager::ICurrencyChanged {
public:
    ENGINE_OBJECT(UIHeartStatusPopup);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    // The amounts passed in are ignored: Refresh reads the stored currency, which also has the
    // maximum and the price.
    void OnChanged(int /*heart*/, int /*coin*/) override { Refresh(); }

    void OnClickBuyHeart();

    // The describe block in the source file lists these fields by name, so a renamed field must be
    // renamed there too.
    Engine::Ref<Engine::UiRect> Root;
    Engine::Ref<Engine::Node> HeartRechargeRoot;
    Engine::Ref<Engine::Node> HeartFullRoot;
    Engine::Ref<Engine::Image> HeartProgressImage;
    Engine::Ref<Engine::Label> HeartCountText;
    Engine::Ref<Engine::Label> RemainTimeText;
    Engine::Ref<Engine::Label> HeartPriceText;

private:
    void Init();
    void Refresh();
    void ShowRemainTime();
};
