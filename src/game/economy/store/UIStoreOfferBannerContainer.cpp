/*
 * Runs a carousel of offers: it holds at most one banner per product, matches the banners to each
 * new product list and keeps the page indicator in step with the scroll. Init has to come first,
 * since it empties the carousel, connects the scroll events and makes the indicator that
 * SetProductList then fills. Page turns and drags come back through OnPageChanged, OnBeginDrag and
 * OnEndDrag, which share the current page index and the dragging and rolling flags. A buy click on
 * a banner is passed on to the listener given to Init.
 */
#include "game/economy/store/UIStoreOfferBannerContainer.h"

#include "engine/core/Describe.h"
#include "engine/ui/PagedScroll.h"
#include "game/economy/store/Discard.h"
#include "kit/assets/AssetService.h"
#include "kit/common/EngineExtension.h"
#include "kit/ui/UIScrollConflictManager.h"

#include <algorithm>

using Engine::Ref;
using Ostrel::AssetService;

ENGINE_DESCRIBE(UIStoreOfferBannerContainer, Engine::UiComponent) {
    ENGINE_FIELDS(BannerRoot, BannerScrollSnap, IndicatorType, UIBannerIndicatorRoot, BannerIndicatorPrefab);
}

void UIStoreOfferBannerContainer::Init(Ref<IListener> listener, Ref<Engine::ScrollView> parentScrollRect) {
    Clear();
    InitScManager(parentScrollRect);
    _listener = listener;

    Engine::PagedScroll& snap = *BannerScrollSnap;
    // Init can run again on the same object, so old connections are dropped first, or one drag
    // would call its handler twice. PageSelected loses all its subscribers, the drag events only
    // this object.
    snap.PageSelected.Clear();
    snap.PageSelected.Connect(*this, &UIStoreOfferBannerContainer::OnPageChanged);
    snap.DragBegan.Disconnect(*this);
    snap.DragBegan.Connect(*this, &UIStoreOfferBannerContainer::OnBeginDrag);
    snap.DragEnded.Disconnect(*this);
    snap.DragEnded.Connect(*this, &UIStoreOfferBannerContainer::OnEndDrag);
    InitIndicator();
}

Engine::Node& UIStoreOfferBannerContainer::Pages() const {
    return BannerScrollSnap->Content().GetNode();
}

void UIStoreOfferBannerContainer::Clear() {
    _listener = nullptr;
    PreventUpdate();
    ClearEventBanner();
    Release();
    ResetUpdateState();
}

void UIStoreOfferBannerContainer::ClearEventBanner() {
    _isDragging = false;
    // When the first Init gets here, _bannerIndicator is still null.
    EngineExtension::SetActive(_bannerIndicator, false);
}

void UIStoreOfferBannerContainer::Release() {
    // Everything under the page root goes, not only the listed banners. The list is emptied along
    // with it so that it keeps no reference to a discarded banner.
    DiscardChildren(Pages());
    _offerBannerList.clear();
}

void UIStoreOfferBannerContainer::InitScManager(Ref<Engine::ScrollView> parentScrollRect) {
    if (!BannerScrollSnap || !parentScrollRect)
        return;
    Engine::Node& view = BannerScrollSnap->View().GetNode();
    view.GetOrAdd<UI::Component::UIScrollConflictManager>().SetParentScrollRect(parentScrollRect);
}

void UIStoreOfferBannerContainer::InitIndicator() {
    DiscardChildren(*UIBannerIndicatorRoot);
    // Instantiation can give null, which is why ResetBannerIndicator, SyncBannerIndicator and
    // OnPageChanged test the indicator before they use it.
    _bannerIndicator =
        AssetService::Instantiate<UIStoreOfferBannerIndicator>(BannerIndicatorPrefab, UIBannerIndicatorRoot.Get());
    if (_bannerIndicator)
        _bannerIndicator->Init();
}

// The indicator is hidden while the banners change. ResetBannerIndicator decides whether to show
// it again and must follow SetProductBanner, because it reads the new banner count and page index.
void UIStoreOfferBannerContainer::SetProductList(const StoreProductList& productList) {
    ResetUpdateState();
    PreventUpdate();
    ClearEventBanner();
    SetProductBanner(productList);
    ResetBannerIndicator();
    ResumeUpdate();
    ResumeBannerScroll();
}

void UIStoreOfferBannerContainer::SetProductBanner(const StoreProductList& productInfos) {
    if (productInfos.empty())
        return;
    RemoveExpiredEventBanner(productInfos);

    // Only products that end up with a banner take a page number, so the numbers have no gaps.
    // With A, B and C where B cannot be bought, A gets 0 and C gets 1; if C was the page last
    // turned to, the index becomes 1.
    int page = 0;
    _curEventBannerListIndex = 0;
    for (const StoreProductPtr& product : productInfos) {
        if (!product || !product->CanPurchase)
            continue;
        Ref<UIStoreOfferBanner> banner = GetEventBannerComponent(*product);
        if (banner)
            banner->Refresh(product);
        else
            banner = AddEventBannerComponent(product);
        if (!banner)
            continue;
        if (product->ProductId == _lastProductBannerId)
            _curEventBannerListIndex = page;
        banner->GetNode().SetSiblingIndex(page++);
    }
    if (_offerBannerList.empty())
        return;

    // Higher BannerOrder values come first, and banners with equal values keep the order they had.
    std::ranges::stable_sort(_offerBannerList, std::greater(), &UIStoreOfferBanner::BannerOrder);
    if (_curEventBannerListIndex >= BannerScrollSnap->PageCount())
        _curEventBannerListIndex = 0;
    BannerScrollSnap->StartingPage = _curEventBannerListIndex;
    BannerScrollSnap->Rebuild();
}

Ref<UIStoreOfferBanner>
UIStoreOfferBannerContainer::GetEventBannerComponent(const StoreProductInfo& productInfoInfo) const {
    const auto found = std::ranges::find(_offerBannerList, productInfoInfo.ProductId, &UIStoreOfferBanner::ProductId);
    return found == _offerBannerList.end() ? nullptr : *found;
}

Ref<UIStoreOfferBanner> UIStoreOfferBannerContainer::AddEventBannerComponent(const StoreProductPtr& productInfoInfo) {
    const auto* setting = OutgamePrefabPath::Instance()->Store.GetBannerSetting(productInfoInfo->ProductId);
    // Null here makes SetProductBanner skip the product without using up a page number.
    if (!setting || !setting->PrefabKey.IsValid())
        return nullptr;
    const auto banner = AssetService::Instantiate<UIStoreOfferBanner>(setting->PrefabKey, &Pages());
    if (banner) {
        banner->Init(this, productInfoInfo);
        _offerBannerList.push_back(banner);
    }
    return banner;
}

void UIStoreOfferBannerContainer::RemoveExpiredEventBanner(const StoreProductList& productInfos) {
    // The predicate also discards the banner. That works because erase_if calls it exactly once
    // for each element.
    std::erase_if(_offerBannerList, [&](Ref<UIStoreOfferBanner> banner) {
        const bool expired = std::ranges::none_of(productInfos, [&](const StoreProductPtr& product) {
            return product && product->CanPurchase && product->ProductId == banner->ProductId();
        });
        if (expired)
            Discard(banner);
        return expired;
    });
}

void UIStoreOfferBannerContainer::OnChangedEventInfo(const StoreProductPtr& changeValue) {
    if (const auto banner = changeValue ? GetEventBannerComponent(*changeValue) : nullptr)
        banner->Refresh(changeValue);
}

void UIStoreOfferBannerContainer::OnClickBuy(const std::string& productId) {
    if (_listener)
        _listener->OnClickBuy(productId);
}

void UIStoreOfferBannerContainer::ResetBannerIndicator() {
    if (!_bannerIndicator)
        return;
    // The dots set their minimum to 1 and the line sets it to 2, so a single banner shows a dot
    // but no line.
    _bannerIndicator->GetNode().SetActive(BannerCount() >= _bannerIndicator->MinVisibleBannerCount);
    // Must run before SetIndicator, which relies on the total stored here.
    _bannerIndicator->ResetIndicator(BannerCount());
    _bannerIndicator->SetIndicator(_curEventBannerListIndex, BannerCount());
}

void UIStoreOfferBannerContainer::SyncBannerIndicator() {
    // BannerIndex is the page the indicator was last set to, so nothing is redrawn if
    // OnPageChanged has already dealt with this page.
    if (!_bannerIndicator || BannerScrollSnap->SelectedPage() == _bannerIndicator->BannerIndex())
        return;
    _curEventBannerListIndex = BannerScrollSnap->SelectedPage();
    _bannerIndicator->SetIndicator(_curEventBannerListIndex, BannerCount());
}

void UIStoreOfferBannerContainer::OnPageChanged(int page) {
    // A page turn also counts as the end of a drag, so rolling is allowed again even before
    // OnEndDrag arrives.
    _canRollingAnimation = true;
    _isDragging = false;
    _curEventBannerListIndex = page;
    if (const auto banner = GetEventBannerByListIndex(page))
        _lastProductBannerId = banner->ProductId();
    if (_bannerIndicator)
        _bannerIndicator->SetIndicator(page, BannerCount());
}

void UIStoreOfferBannerContainer::OnBeginDrag() {
    // This zeroes the timer too, and the timer stands still while rolling is off, so a full
    // interval passes after the drag before the page turns by itself.
    PreventRollingAnimation();
    _isDragging = true;
}

void UIStoreOfferBannerContainer::OnEndDrag() {
    _isDragging = false;
    SyncBannerIndicator();
    _canRollingAnimation = true;
}

void UIStoreOfferBannerContainer::UpdateRollingAnimation(float deltaTime) {
    if (!_canRollingAnimation || BannerCount() < 2)
        return;
    // The call that turns the page does not count its own deltaTime. At 0.5 seconds a call, eight
    // calls bring the timer to 4 and the ninth turns the page.
    if (_lastRollingAnimationTime < UIRollingAnimationInterval) {
        _lastRollingAnimationTime += deltaTime;
    } else {
        _lastRollingAnimationTime = 0;
        BannerScrollSnap->GoToPage(GetNextBannerIndex(true));
    }
}

void UIStoreOfferBannerContainer::ResetUpdateState() {
    _lastRollingAnimationTime = 0;
    _canRollingAnimation = true;
}

void UIStoreOfferBannerContainer::PreventRollingAnimation() {
    _lastRollingAnimationTime = 0;
    _canRollingAnimation = false;
}

void UIStoreOfferBannerContainer::StopBannerScroll() {
    BannerScrollSnap->View().StopMovement();
    BannerScrollSnap->View().SetEnabled(false);
}

void UIStoreOfferBannerContainer::ResumeBannerScroll() {
    BannerScrollSnap->View().SetEnabled(true);
}

int UIStoreOfferBannerContainer::GetNextBannerIndex(bool isIncrease) const {
    // With three banners, going up from 2 gives 3 and wraps to 0, and going down from 0 gives -1
    // and wraps to 2.
    const int next = _curEventBannerListIndex + (isIncrease ? 1 : -1);
    if (next >= BannerCount())
        return 0;
    return next < 0 ? BannerCount() - 1 : next;
}

Ref<UIStoreOfferBanner> UIStoreOfferBannerContainer::GetEventBannerByListIndex(int listIndex) const {
    if (listIndex < 0 || listIndex >= BannerCount())
        return nullptr;
    return _offerBannerList[static_cast<std::size_t>(listIndex)];
}
