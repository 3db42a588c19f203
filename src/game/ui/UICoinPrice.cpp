/*
 * Writes a price on a label and repaints it each frame from the player's current coins, through a
 * component kept on the label's own node.
 */
#include "game/ui/UICoinPrice.h"

#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/data/user/ClientInfoManager.h"

ENGINE_DESCRIBE(UICoinPrice, Engine::Component) {}

void UICoinPrice::Show(Engine::Label& label, int price) {
    auto& shown = label.GetNode().GetOrAdd<UICoinPrice>();
    // The label's colour is taken on the first call only. On a later one it may already be
    // ShortColor, which would then be kept as the label's own.
    if (!shown._label) {
        shown._label = label;
        shown._ownColor = label.Color;
    }
    shown._price = price;
    label.SetText(Extension::ToCommaString(price));
    shown.Paint();
}

// The coins change in many ways, not all of them announced.
void UICoinPrice::OnFrame() {
    Paint();
}

void UICoinPrice::Paint() {
    // Having exactly the price is enough: 100 coins for a price of 100 keep the own colour.
    if (_label)
        _label->Color = ClientInfoManager::Instance().CurrencyInfo().Coin() < _price ? ShortColor : _ownColor;
}
