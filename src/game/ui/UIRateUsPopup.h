#pragma once

#include "kit/ui/UIBasePopup.h"

// Asks for a review. Neither the back key nor a background tap closes it.
class UIRateUsPopup final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIRateUsPopup);

    void OnClick() { Remove(OpenStorePage); }

private:
    static void OpenStorePage();
};
