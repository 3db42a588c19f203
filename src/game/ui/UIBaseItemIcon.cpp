/*
 * Fills a reward icon from an item type and an amount. SetIcon looks up the type's setting, which
 * gives the image key and the text alignment, and passes them to SetIconImage and SetAmountText.
 * Those two can also be called alone, and each part of the icon that is not assigned is skipped.
 */
#include "game/ui/UIBaseItemIcon.h"

#include "engine/core/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeExtension.h"
#include "kit/assets/AssetService.h"

ENGINE_DESCRIBE(UIBaseItemIcon, Engine::UiComponent) {
    ENGINE_FIELDS(Root, IconImage, AmountText);
}
ENGINE_DESCRIBE(UICommonItemIcon, UIBaseItemIcon) {}

void UIBaseItemIcon::SetIcon(ITEMTYPE itemType, int amount, bool boldIcon) {
    const auto* setting = OutgamePrefabPath::Instance()->GetSetting(itemType);
    if (!setting)
        return;
    SetIconImage((boldIcon ? setting->BoldIconImageKey : setting->IconImageKey).Key);
    SetAmountText(itemType, amount, setting->AmountTextAlign);
}

void UIBaseItemIcon::SetSize(glm::vec2 size) {
    if (Root)
        Root->SetSize(size);
}

void UIBaseItemIcon::SetIconImage(const std::string& addressableKey) {
    // An empty key keeps the sprite that is already there.
    if (IconImage && !addressableKey.empty())
        IconImage->Sprite = Ostrel::AssetService::LoadAsset<Engine::Sprite>(addressableKey);
}

void UIBaseItemIcon::SetAmountText(ITEMTYPE itemType, int amount, ItemAmountTextAlign amountTextAlign) {
    if (!AmountText)
        return;
    // The amount of a PERIODHEART is a length of time, so it is written as remaining time and not
    // as a count.
    if (itemType == ITEMTYPE::PERIODHEART)
        AmountText->SetText(Extension::ToRemainTimeString(amount, true));
    else if (itemType == ITEMTYPE::COIN)
        AmountText->SetText(Extension::ToCommaString(amount));
    else
        AmountText->SetText(std::to_string(amount));
    SetAmountAlign(amountTextAlign);
}

// Reads AmountText without a test, so it may be called only after SetAmountText has made sure of
// the label. Only the horizontal side is applied: both centre values give the same result.
void UIBaseItemIcon::SetAmountAlign(ItemAmountTextAlign amountTextAlign) {
    switch (amountTextAlign) {
    case ItemAmountTextAlign::BottomCenter:
    case ItemAmountTextAlign::MiddleCenter:
        AmountText->Alignment = Engine::TextAlignment::Center;
        break;
    case ItemAmountTextAlign::BottomRight:
        AmountText->Alignment = Engine::TextAlignment::Right;
        break;
    }
}
