/*
 * Passes the page's enter and exit on to the coin and heart counters and opens the popups behind
 * the bar's buttons. The counters register as listeners on enter, so each OnEnter needs its
 * OnExit. The way into the store is a free function, shared by the coin button here and the store
 * button of the main page.
 */
#include "game/lobby/UILobbyTopMenu.h"

#include "engine/core/Describe.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/StoreManager.h"
#include "game/lobby/popups/UIHeartStatusPopup.h"
#include "game/lobby/settings/UIGameSettingsPopup.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/ui/UIManager.h"

using Mox::UI::UIManager;

ENGINE_DESCRIBE(UILobbyTopMenu, Engine::UiComponent) {
    ENGINE_FIELDS(UICoin, UIHeart);
    ENGINE_METHODS(OnClickSettings, OnClickHeart, OnClickCoin);
}

void UILobbyTopMenu::OnEnter() {
    // The coin counter is given its first balance, while the heart counter reads its own.
    UICoin->OnEnter(ClientInfoManager::Instance().CurrencyInfo().Coin());
    UIHeart->OnEnter();
}

void UILobbyTopMenu::OnExit() {
    UICoin->OnExit();
    UIHeart->OnExit();
}

void UILobbyTopMenu::OnClickSettings() {
    UIManager::Instance()->Add<UIGameSettingsPopup>(OutgamePrefabPath::Instance()->Popup.UIGameSettings);
}

void UILobbyTopMenu::OnClickHeart() {
    UIManager::Instance()->Add<UIHeartStatusPopup>(OutgamePrefabPath::Instance()->Popup.UIHeartStatus);
}

void UILobbyTopMenu::OnClickCoin() {
    OpenStoreIfOnline();
}

void OpenStoreIfOnline() {
    // The connection is checked only at the tap, and the caller does not wait for the popup to
    // open.
    if (Network::VantelServiceManager::IsOnline())
        StoreManager::Instance().OpenStorePopup(Mox::UI::eUILayer::BASE).Forget();
    else
        UIPopupHelper::ShowOfflineMessage();
}
