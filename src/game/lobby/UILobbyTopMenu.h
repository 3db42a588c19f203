#pragma once

#include "game/lobby/UILobbyCoin.h"
#include "game/lobby/UILobbyHeart.h"

// The lobby's top bar.
class UILobbyTopMenu final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UILobbyTopMenu);

    void OnEnter();
    void OnExit();

    void OnClickSettings();
    void OnClickHeart();
    void OnClickCoin();

    Engine::Ref<UILobbyCoin> UICoin;
    Engine::Ref<UILobbyHeart> UIHeart;
};

// Offline, it says so instead.
void OpenStoreIfOnline();
