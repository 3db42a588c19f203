/*
 * Describes the asset and its nested groups to the engine field by field, and looks up the two
 * lists that are searched by a key. Both lookups go through their list from the front.
 */
#include "game/data/settings/OutgamePrefabPath.h"

#include "engine/core/Describe.h"

#include <algorithm>

ENGINE_DESCRIBE(OutgamePrefabPath::ItemIconSetting) {
    ENGINE_FIELDS(ItemType, IconImageKey, BoldIconImageKey, AmountTextAlign);
}

ENGINE_DESCRIBE(OutgamePrefabPath::StoreOfferBannerSetting) {
    ENGINE_FIELDS(ProductId, PrefabKey, Desc);
}

ENGINE_DESCRIBE(OutgamePrefabPath::UISkin) {
    ENGINE_FIELDS(UISkinSettingPopup);
}

ENGINE_DESCRIBE(OutgamePrefabPath::UIStore) {
    ENGINE_FIELDS(UIStorePopup, OfferBannerSettings);
}

ENGINE_DESCRIBE(OutgamePrefabPath::UIRank) {
    ENGINE_FIELDS(UIRankPopup);
}

ENGINE_DESCRIBE(OutgamePrefabPath::UIPopup) {
    ENGINE_FIELDS(UIGameSettings, UIHeartStatus, UINoAdsPopup, UIAllClearPopup);
}

ENGINE_DESCRIBE(OutgamePrefabPath::UIAttendance) {
    ENGINE_FIELDS(UIAttendancePopup, UIAttendanceCollectRewardPopup);
}

// Fields are listed by their member names, so renaming one in the class means renaming it here.
// The groups appear as Skin, Store, Rank, Popup and Attendance, and their own fields are described
// above.
ENGINE_DESCRIBE(OutgamePrefabPath, Engine::Asset) {
    ENGINE_FIELDS(UITitleWindow, UITermsAgree, UIStoragespaceNotice, UITutorialWindow, UIMessageBoxOk, UIMessageBoxOkNo,
                  UIToastMessage, UILobbyMain, Skin, Store, Rank, Popup, Attendance, UIIndicator, UIItemIcon,
                  ItemIconSettings, FXRewardCoin, FXRewardHeart, UIRateUs);
}

// The pointer leads into ItemIconSettings, so it must not be kept across a change to that list.
const OutgamePrefabPath::ItemIconSetting* OutgamePrefabPath::GetSetting(ITEMTYPE itemType) const {
    const auto found = std::ranges::find(ItemIconSettings, itemType, &ItemIconSetting::ItemType);
    return found == ItemIconSettings.end() ? nullptr : &*found;
}

const OutgamePrefabPath::StoreOfferBannerSetting*
OutgamePrefabPath::UIStore::GetBannerSetting(std::string_view productId) const {
    // Product ids are compared exactly, with upper and lower case kept apart.
    const auto found = std::ranges::find(OfferBannerSettings, productId, &StoreOfferBannerSetting::ProductId);
    return found == OfferBannerSettings.end() ? nullptr : &*found;
}
