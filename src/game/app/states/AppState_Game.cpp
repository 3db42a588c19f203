/*
 * Leaves a play for the lobby, or restarts it as a new state of the same type.
 */
#include "game/app/states/AppState_Game.h"

#include "game/app/states/AppState_Lobby.h"

void AppState_Game::OnExitGame() {
    SetNext(New<AppState_Lobby>());
}

void AppState_Game::OnReloadGame() {
    AllowChangeToSelf = true;
    SetNextWithCancel(New<AppState_Game>());
}
