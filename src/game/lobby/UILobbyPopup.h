#pragma once

#include "kit/ui/UIBasePopup.h"

// A popup that the back key, or a tap beside it, closes.
class UILobbyPopup : public UIBasePopup {
public:
    bool OnBackButton() override {
        Remove();
        return UIBase::OnBackButton();
    }
};
