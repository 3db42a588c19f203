/*
 * Handles the click on the rate popup by marking the player as having rated before the store
 * address is built, so the click counts even when that address cannot be opened.
 */
#include "game/ui/UIRateUsPopup.h"

#include "engine/core/Describe.h"
#include "game/data/settings/GameSystemSettings.h"
#include "game/data/user/ClientInfoManager.h"
#include "kit/common/OpenUrl.h"

ENGINE_DESCRIBE(UIRateUsPopup, UIBasePopup) {
    ENGINE_METHODS(OnClick);
}

void UIRateUsPopup::OpenStorePage() {
    ClientInfoManager::Instance().UserInfo().SetRateFinish(true);
    const auto settings = GameSystemSettings::Instance();
    const std::string address =
        fmt::format("{}?id={}&showAllReviews=true", settings->StorePageUrl, settings->ApplicationIdentifier);
    if (OpenUrl::CanOpen(address))
        OpenUrl::OpenWithTimer(address);
}
