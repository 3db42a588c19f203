#pragma once

#include "game/lobby/UILobbyPopup.h"

// Shown in place of a play once the last stage has been won.
class UIAllClearPopup final : public UILobbyPopup {
public:
    ENGINE_OBJECT(UIAllClearPopup);
};
