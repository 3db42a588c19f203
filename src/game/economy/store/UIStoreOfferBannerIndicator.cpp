/*
 * Moves a line along a track to show the current page. Init measures the line once, ResetIndicator
 * sizes track and line for a number of banners, and SetIndicator slides the line by its share of
 * the track. Init has to run before the first reset, because a reset can shrink the very width it
 * measures.
 */
#include "game/economy/store/UIStoreOfferBannerIndicator.h"

#include "engine/core/Describe.h"

namespace {
constexpr float LineMoveDuration = 0.1f;
}

ENGINE_DESCRIBE(UIStoreOfferBannerIndicator, Engine::UiComponent) {
    ENGINE_FIELDS(MinVisibleBannerCount);
}

ENGINE_DESCRIBE(UIStoreOfferBannerLineIndicator, UIStoreOfferBannerIndicator) {
    ENGINE_FIELDS(ResizeIndicatorEventCount, IndicatorTrack, IndicatorLine);
}

void UIStoreOfferBannerLineIndicator::Init() {
    MinVisibleBannerCount = 2;
    _baseLineIndicatorWidth = IndicatorLine->Size().x;
    _maxLineIndicatorRootWidth =
        _baseLineIndicatorWidth * static_cast<float>(std::max(ResizeIndicatorEventCount - 1, 1));
}

void UIStoreOfferBannerLineIndicator::ResetIndicator(int totalBannerCount) {
    TotalBannerCount = totalBannerCount;
    const bool fits = totalBannerCount < ResizeIndicatorEventCount;
    const auto total = static_cast<float>(totalBannerCount);

    _move.Kill();
    // With a base width of 20 and the default limit of 11, five banners give a track of 100 and a
    // line of 20. Twenty banners give a track of 200 and a line of 10.
    IndicatorTrack->SetLength(0, fits ? _baseLineIndicatorWidth * total : _maxLineIndicatorRootWidth);
    IndicatorLine->SetLength(0, fits ? _baseLineIndicatorWidth : _maxLineIndicatorRootWidth / std::max(total, 1.0f));
    IndicatorLine->SetAnchoredPosition({0, 0});
}

void UIStoreOfferBannerLineIndicator::SetIndicator(int curBannerIndex, int /*totalBannerCount*/) {
    if (TotalBannerCount < 2)
        return;
    // Banner 3 of 5 on a track of 100 puts the line at 60. The early return above also keeps a
    // total of zero out of this division.
    const float share = static_cast<float>(curBannerIndex) / static_cast<float>(TotalBannerCount);
    const glm::vec2 position{share * IndicatorTrack->Size().x, IndicatorLine->AnchoredPosition().y};
    _move.Kill();
    _move = Engine::Tween::To(*IndicatorLine, "Position", position, LineMoveDuration);
    _prevBannerIndex = curBannerIndex;
}
