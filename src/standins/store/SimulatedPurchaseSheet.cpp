/*
 * Shows a product's icon, name and price, waits for an answer, closes the sheet and returns how
 * the purchase ends. The buttons and the back key only set the choice, which the waiting task
 * looks at.
 */
#include "standins/store/SimulatedPurchaseSheet.h"

#include "engine/async/Wait.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/core/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

ENGINE_DESCRIBE(Standins::SimulatedPurchaseSheet, Standins::ModalOverlay) {
    ENGINE_FIELDS(ProductIcon, ShowTitle, PriceText);
    ENGINE_METHODS(OnClickPay, OnClickCancelPurchase);
}

namespace Standins {

using namespace Engine;

Task<PurchaseEnding> SimulatedPurchaseSheet::Ask(SimulatedStoreListings::Listing listing, std::string price,
                                                 PurchaseEnding planned) {
    ProductIcon->Sprite = Content::Get().Load<Sprite>(listing.Icon.Key);
    ShowTitle.Invoke(GetNode(), listing.TitleKey);
    PriceText->SetText(price);

    // A manual ending waits for the player without limit, while the others give up after
    // UnattendedSeconds.
    const float patience =
        planned == PurchaseEnding::Manual ? std::numeric_limits<float>::infinity() : UnattendedSeconds;
    co_await WaitUntil([this] { return _choice.has_value(); }, patience, TimeBase::Unscaled);
    Dismiss();

    // A click wins over the plan: Pay pressed while Fail was planned still pays.
    const PurchaseEnding ending = _choice.value_or(planned);
    if (ending == PurchaseEnding::Pay)
        Service<Audio>().PlayEffect("audio/sfx/purchase");
    co_return ending;
}

}
