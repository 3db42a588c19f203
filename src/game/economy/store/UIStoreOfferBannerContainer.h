#pragma once

#include "game/economy/store/UIStoreOfferBanner.h"
#include "game/economy/store/UIStoreOfferBannerIndicator.h"

namespace Engine {
class PagedScroll;
class ScrollView;
}

// The carousel of special offers, with its page indicator.
class UIStoreOfferBannerContainer final : public Engine::UiComponent, public UIStoreOfferBanner::IListener {
public:
    ENGINE_OBJECT(UIStoreOfferBannerContainer);

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClickBuy(const std::string& productId) = 0;
    };

    static constexpr float UIRollingAnimationInterval = 4;

    // Drags across the carousel go to the parent view.
    void Init(Engine::Ref<IListener> listener, Engine::Ref<Engine::ScrollView> parentScrollRect);
    // Keeps the banners it has already, and the page last turned to. A product without a banner template is left out.
    void SetProductList(const StoreProductList& productList);
    void OnChangedEventInfo(const StoreProductPtr& changeValue);
    void OnClickBuy(const std::string& productId) override;

    // The pages do not turn by themselves.
    void OnUpdate(float /*deltaTime*/) {}
    // From SetProductList on, until its owner prevents it or leaves the tab.
    bool CanUpdate() const { return _canUpdate; }
    void PreventUpdate() { _canUpdate = false; }
    void ResumeUpdate() { _canUpdate = true; }
    void OnReleaseTab() { PreventUpdate(); }
    // Until the drag ends or turns the page.
    bool IsDragging() const { return _isDragging; }

    // Turns the page every few seconds, for an owner that calls it each frame. The store popup does not.
    void UpdateRollingAnimation(float deltaTime);
    void ResetUpdateState();
    void PreventRollingAnimation();
    void ResumeRollingAnimation() { _canRollingAnimation = true; }
    void StopBannerScroll();
    void ResumeBannerScroll();

    // Wraps around at both ends.
    int GetNextBannerIndex(bool isIncrease) const;
    Engine::Ref<UIStoreOfferBanner> GetEventBannerByListIndex(int listIndex) const;

    Engine::Ref<Engine::UiRect> BannerRoot;
    Engine::Ref<Engine::PagedScroll> BannerScrollSnap;
    UIStoreOfferBannerIndicator::IndicatorType IndicatorType{};
    Engine::Ref<Engine::Node> UIBannerIndicatorRoot;
    Engine::AssetRef BannerIndicatorPrefab;

private:
    int BannerCount() const { return static_cast<int>(_offerBannerList.size()); }
    Engine::Node& Pages() const;

    void Clear();
    void ClearEventBanner();
    void Release();
    void InitScManager(Engine::Ref<Engine::ScrollView> parentScrollRect);
    void InitIndicator();

    void SetProductBanner(const StoreProductList& productInfos);
    Engine::Ref<UIStoreOfferBanner> GetEventBannerComponent(const StoreProductInfo& productInfoInfo) const;
    Engine::Ref<UIStoreOfferBanner> AddEventBannerComponent(const StoreProductPtr& productInfoInfo);
    void RemoveExpiredEventBanner(const StoreProductList& productInfos);
    void ResetBannerIndicator();
    void SyncBannerIndicator();

    void OnPageChanged(int page);
    void OnBeginDrag();
    void OnEndDrag();

    Engine::Ref<UIStoreOfferBannerIndicator> _bannerIndicator;
    Engine::Ref<IListener> _listener;
    bool _canUpdate = false;
    bool _canRollingAnimation = false;
    bool _isDragging = false;
    int _curEventBannerListIndex = 0;
    std::string _lastProductBannerId;
    float _lastRollingAnimationTime = 0;
    std::vector<Engine::Ref<UIStoreOfferBanner>> _offerBannerList;
};
