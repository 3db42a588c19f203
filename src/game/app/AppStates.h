#pragma once

// Every state of the application, for those who ask which one is current or next.
#include "game/app/states/AppState_Game.h"
#include "game/app/states/AppState_Initialize.h"
#include "game/app/states/AppState_Lobby.h"
#include "game/app/states/AppState_Login.h"
#include "game/app/states/AppState_Patch.h"
#include "game/app/states/AppState_PreloadResource.h"
#include "game/app/states/AppState_Quit.h"
