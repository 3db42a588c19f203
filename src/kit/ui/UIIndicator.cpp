/*
 * Shows or hides the icon and recolours the backgrounds on every Init, so nothing of an earlier
 * option remains.
 */
#include "kit/ui/UIIndicator.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(UIIndicator, UIBasePopup) {
    ENGINE_FIELDS(Bg, BgDeco, BgColor, BgDecoColor, Icon);
}

void UIIndicator::Init(bool showIcon, bool isClear) {
    const Engine::Color clear{0.0f, 0.0f, 0.0f, 0.0f};
    if (Icon)
        Icon->SetActive(showIcon);
    // Clearing affects only the backgrounds; the icon follows showIcon alone.
    if (Bg)
        Bg->Color = isClear ? clear : BgColor;
    if (BgDeco)
        BgDeco->Color = isClear ? clear : BgDecoColor;
}
