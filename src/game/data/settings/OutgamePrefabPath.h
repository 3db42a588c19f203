/*
 * Groups the asset references of the outer screens into one settings asset, so that code asks here
 * for a template and does not spell out its path. Single templates are plain fields, and those of
 * one area sit in a nested struct. Icons by item type and banners by product are lists, because
 * their entries are found by a value at run time.
 */
#pragma once

#include "game/data/tables/Enums.h"
#include "kit/common/AssetSingleton.h"

#include <vector>

// Where the templates and icons of the screens around the play are.
class OutgamePrefabPath final : public SettingsSingleton<OutgamePrefabPath> {
public:
    ENGINE_OBJECT(OutgamePrefabPath);

    // BottomCenter has to stay first if it is to remain the default, because AmountTextAlign
    // starts at zero.
    enum class ItemAmountTextAlign { BottomCenter, BottomRight, MiddleCenter };
    // A new alignment must be added here as well, or Boost.Describe does not list it.
    BOOST_DESCRIBE_NESTED_ENUM(ItemAmountTextAlign, BottomCenter, BottomRight, MiddleCenter)

    struct ItemIconSetting {
        ENGINE_RECORD(ItemIconSetting);

        // Starts as NONE, which is zero. GetSetting compares this field.
        ITEMTYPE ItemType{};
        Engine::AssetRef IconImageKey;
        Engine::AssetRef BoldIconImageKey;
        ItemAmountTextAlign AmountTextAlign{};
    };

    struct StoreOfferBannerSetting {
        ENGINE_RECORD(StoreOfferBannerSetting);

        // The key that GetBannerSetting compares.
        std::string ProductId;
        Engine::AssetRef PrefabKey;
        std::string Desc;
    };

    struct UISkin {
        ENGINE_RECORD(UISkin);

        Engine::AssetRef UISkinSettingPopup;
    };

    struct UIStore {
        ENGINE_RECORD(UIStore);

        // The first for the product, or null.
        const StoreOfferBannerSetting* GetBannerSetting(std::string_view productId) const;

        Engine::AssetRef UIStorePopup;
        // The order matters only where two entries share a product: the later one is never
        // returned by the lookup.
        std::vector<StoreOfferBannerSetting> OfferBannerSettings;
    };

    struct UIRank {
        ENGINE_RECORD(UIRank);

        Engine::AssetRef UIRankPopup;
    };

    struct UIPopup {
        ENGINE_RECORD(UIPopup);

        Engine::AssetRef UIGameSettings;
        Engine::AssetRef UIHeartStatus;
        Engine::AssetRef UINoAdsPopup;
        Engine::AssetRef UIAllClearPopup;
    };

    struct UIAttendance {
        ENGINE_RECORD(UIAttendance);

        Engine::AssetRef UIAttendancePopup;
        Engine::AssetRef UIAttendanceCollectRewardPopup;
    };

    // The first for the item type, or null.
    const ItemIconSetting* GetSetting(ITEMTYPE itemType) const;

    Engine::AssetRef UITitleWindow;
    Engine::AssetRef UITermsAgree;
    Engine::AssetRef UIStoragespaceNotice;
    Engine::AssetRef UITutorialWindow;
    Engine::AssetRef UIMessageBoxOk;
    Engine::AssetRef UIMessageBoxOkNo;
    Engine::AssetRef UIToastMessage;
    Engine::AssetRef UILobbyMain;
    // The groups are held by value, so they live and end with the asset.
    UISkin Skin;
    UIStore Store;
    UIRank Rank;
    UIPopup Popup;
    UIAttendance Attendance;
    Engine::AssetRef UIIndicator;
    Engine::AssetRef UIItemIcon;
    // One entry for each item type is enough, since GetSetting stops at the first match.
    std::vector<ItemIconSetting> ItemIconSettings;
    Engine::AssetRef FXRewardCoin;
    Engine::AssetRef FXRewardHeart;
    Engine::AssetRef UIRateUs;
};
