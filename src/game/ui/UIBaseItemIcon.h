#pragma once

#include "engine/ui/UiComponent.h"
#include "game/data/settings/OutgamePrefabPath.h"

namespace Engine {
class Image;
class Label;
}

// One reward: the picture of its item type and its amount.
class UIBaseItemIcon : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIBaseItemIcon);

    using ItemAmountTextAlign = OutgamePrefabPath::ItemAmountTextAlign;

    // A type without an icon setting changes nothing.
    void SetIcon(ITEMTYPE itemType, int amount, bool boldIcon);
    void SetSize(glm::vec2 size);
    void SetIconImage(const std::string& addressableKey);
    void SetAmountText(ITEMTYPE itemType, int amount, ItemAmountTextAlign amountTextAlign);

    Engine::Ref<Engine::UiRect> Root;
    Engine::Ref<Engine::Image> IconImage;
    Engine::Ref<Engine::Label> AmountText;

private:
    void SetAmountAlign(ItemAmountTextAlign amountTextAlign);
};

// The icon of reward lists: templates/ui/UIItemIcon.
class UICommonItemIcon final : public UIBaseItemIcon {
public:
    ENGINE_OBJECT(UICommonItemIcon);

    void Init(ITEMTYPE itemType, int amount, bool boldIcon) { SetIcon(itemType, amount, boldIcon); }
};
