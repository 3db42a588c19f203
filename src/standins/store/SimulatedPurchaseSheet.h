#pragma once

#include "engine/scene/Binding.h"
#include "standins/Overlay.h"
#include "standins/store/SimulatedStore.h"

namespace Engine {
class Image;
class Label;
}

namespace Standins {

// Asks whether to pay, and says that no money is charged.
class SimulatedPurchaseSheet final : public ModalOverlay {
public:
    ENGINE_OBJECT(SimulatedPurchaseSheet);

    // Ends when the sheet has closed: as the player chose, or else as planned.
    Engine::Task<PurchaseEnding> Ask(SimulatedStoreListings::Listing listing, std::string price,
                                     PurchaseEnding planned);
    void OnClickPay() { _choice = PurchaseEnding::Pay; }
    void OnClickCancelPurchase() { _choice = PurchaseEnding::Cancel; }

    Engine::Ref<Engine::Image> ProductIcon;
    // Is given the key of the product's name.
    Engine::Binding ShowTitle;
    Engine::Ref<Engine::Label> PriceText;

private:
    void OnBackKey() override { OnClickCancelPurchase(); }

    std::optional<PurchaseEnding> _choice;
};

}
