/*
 * Draws one dot per banner and slides the row when there are more dots than the view holds.
 * ResetIndicator makes the dots and computes the limits of the window; each SetIndicator then
 * moves the window, slides the row and gives every dot its look. The window is a pair of dot
 * indexes that MoveWindow changes and TypeOfDot reads, so the move has to come before the dots are
 * restyled. The previous banner index gives the direction of the move and is therefore updated
 * last.
 */
#include "game/economy/store/UIStoreOfferBannerDotIndicator.h"

#include "engine/core/Describe.h"
#include "engine/ui/Layout.h"
#include "game/economy/store/Discard.h"
#include "kit/assets/AssetService.h"

using Engine::Tween;

namespace {

constexpr float DotScaleDuration = 0.2f;

// The tolerance grows with the larger value: around 300 it is about 0.0003. Compared with zero,
// only zero itself matches.
bool IsAlmost(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

}

ENGINE_DESCRIBE(UIStoreOfferBannerDotIndicatorComponent, Engine::UiComponent) {
    ENGINE_FIELDS(Selected, Normal, DefaultDotScale, MediumDotScale, SmallDotScale);
}

ENGINE_DESCRIBE(UIStoreOfferBannerDotIndicator, UIStoreOfferBannerIndicator) {
    ENGINE_FIELDS(ViewportRect, IndicatorRoot, Grid, DotComponentPrefab, IndicatorViewCount, ContractionDotCount);
}

void UIStoreOfferBannerDotIndicatorComponent::Set(DotIndicatorType type, bool immediately) {
    using enum DotIndicatorType;
    // Inside this method the plain name Selected is the enum value, so the node needs this->.
    this->Selected->SetActive(type == Selected);
    Normal->SetActive(type != Selected && type != None);
    if (type == None)
        return;

    // Tweens from an earlier call are ended first, or they would go on changing the scales set
    // below.
    _selectedScaling.Kill(true);
    _normalScaling.Kill(true);
    // Selected falls through to the default scale. With the default fields a medium dot is drawn
    // at 0.75 and a small one at 0.5.
    const float scale = type == SmallDot ? SmallDotScale : type == MediumDot ? MediumDotScale : DefaultDotScale;
    if (immediately) {
        this->Selected->SetScale(DefaultDotScale);
        Normal->SetScale(scale);
    } else {
        _selectedScaling = Tween::To(*this->Selected, "Scale", glm::vec3(DefaultDotScale), DotScaleDuration);
        _normalScaling = Tween::To(*Normal, "Scale", glm::vec3(scale), DotScaleDuration);
    }
}

void UIStoreOfferBannerDotIndicator::Init() {
    MinVisibleBannerCount = 1;
    ClearDotComponent();
}

void UIStoreOfferBannerDotIndicator::ResetIndicator(int totalBannerCount) {
    TotalBannerCount = totalBannerCount;
    ClearDotComponent();
    for (int index = 0; index < totalBannerCount; ++index)
        AddDotComponent();

    _gridSpacingX = Grid->Spacing.x;
    _indicatorWidth = Grid->CellSize.x;
    const auto total = static_cast<float>(totalBannerCount);
    // There is one gap fewer than there are dots: 12 dots of width 20 with spacing 10 take 110 +
    // 240 = 350.
    _indicatorRootWidth = _gridSpacingX * (total - 1) + _indicatorWidth * total;

    _prevMoveCount = _prevBannerIndex = _leftContractionDotBannerIndex = 0;
    // With 12 banners, a view of 10 and a contraction count of 2, this gives 8. The right edge
    // then starts at 8 and can go up to 10, and the left edge has to pass 1 before dots shrink on
    // that side.
    _diffContractionDotBannerCount = IndicatorViewCount - ContractionDotCount;
    _rightContractionDotBannerIndex = _minRightContractionDotBannerIndex = _diffContractionDotBannerCount;
    _minLeftContractionDotBannerIndex = ContractionDotCount - 1;
    _maxRightContractionDotBannerIndex = totalBannerCount - ContractionDotCount;
    // The direction None makes MoveWindow return 0, so a row that is too long starts unslid.
    MoveIndicatorRoot(DirectionType::None, 0, true);
}

void UIStoreOfferBannerDotIndicator::SetIndicator(int curBannerIndex, int /*totalBannerCount*/) {
    MoveIndicatorRoot(GetDirectionType(curBannerIndex), curBannerIndex, false);
    SetDotIndicatorType(curBannerIndex);
    _prevBannerIndex = curBannerIndex;
}

UIStoreOfferBannerDotIndicator::DirectionType
UIStoreOfferBannerDotIndicator::GetDirectionType(int curBannerIndex) const {
    if (curBannerIndex == _prevBannerIndex)
        return DirectionType::None;
    return curBannerIndex > _prevBannerIndex ? DirectionType::Right : DirectionType::Left;
}

void UIStoreOfferBannerDotIndicator::MoveIndicatorRoot(DirectionType dir, int curBannerIndex, bool immediately) {
    const glm::vec2 position{CalculateIndicatorRootNextPosition(dir, curBannerIndex), 0};
    // A row that fits is placed at once, as is one that is already where it should be; only a real
    // change of position is animated.
    const bool slides = !immediately && TotalBannerCount > IndicatorViewCount &&
                        !IsAlmost(position.x, IndicatorRoot->AnchoredPosition().x);
    _slide.Kill(true);
    if (slides)
        _slide = Tween::To(*IndicatorRoot, "Position", position, _indicatorMoveDuration);
    else
        IndicatorRoot->SetAnchoredPosition(position);
}

float UIStoreOfferBannerDotIndicator::CalculateIndicatorRootNextPosition(DirectionType dir, int curBannerIndex) {
    // When all the dots fit, the row is centred and the window stays as ResetIndicator left it.
    if (IndicatorViewCount >= TotalBannerCount)
        return (ViewportRect->Size().x - _indicatorRootWidth) * 0.5f;

    _prevMoveCount = MoveWindow(dir, curBannerIndex);
    const auto moved = static_cast<float>(_prevMoveCount);
    // Without the max, a move count of 0 would give a negative gap. With width 20 and spacing 10,
    // a count of 2 gives -(10 + 40) = -50.
    return -(std::max(_gridSpacingX * (moved - 1), 0.0f) + _indicatorWidth * moved);
}

// Returns how many dots the row is slid by. The window moves only when the current banner reaches
// an edge; in between, the old count is kept.
int UIStoreOfferBannerDotIndicator::MoveWindow(DirectionType dir, int curBannerIndex) {
    int& left = _leftContractionDotBannerIndex;
    int& right = _rightContractionDotBannerIndex;

    if (dir == DirectionType::Left && curBannerIndex <= left) {
        // The edge goes one past the current banner so that its neighbour is in view. With 12
        // banners and the default counts, going left to 3 when left is 3 gives left 2, right 9 and
        // a slide of 1.
        left = std::max(curBannerIndex - 1, 0);
        right = std::max(left + _diffContractionDotBannerCount - 1, _minRightContractionDotBannerIndex);
        return std::max(left - _minLeftContractionDotBannerIndex, 0);
    }
    if (dir == DirectionType::Right && curBannerIndex >= right) {
        // With the same 12 banners, going right to 8 gives right 9, left 2 and a slide of 1. Going
        // on to 9 gives 10, 3 and 2, and the cap of 10 holds the slide at 2 from there.
        right = std::min(curBannerIndex + 1, _maxRightContractionDotBannerIndex);
        const int moveCount = right - _diffContractionDotBannerCount;
        left = std::max(moveCount + _minLeftContractionDotBannerIndex, 0);
        return moveCount;
    }
    return dir == DirectionType::None ? 0 : _prevMoveCount;
}

void UIStoreOfferBannerDotIndicator::SetDotIndicatorType(int curBannerindex) {
    int index = 0;
    for (const auto& dot : _dotComponentList) {
        if (dot)
            dot->Set(TypeOfDot(index, curBannerindex), false);
        ++index;
    }
}

UIStoreOfferBannerDotIndicatorComponent::DotIndicatorType
UIStoreOfferBannerDotIndicator::TypeOfDot(int index, int curBannerIndex) const {
    using enum Dot::DotIndicatorType;
    const int left = _leftContractionDotBannerIndex;
    const int right = _rightContractionDotBannerIndex;

    // The window (2, 9) at banner 8 of 12 gives dot 8 selected, dots 2 and 9 medium, dots 0, 1, 10
    // and 11 small, and the rest default. A side whose edge has reached its limit has no more dots
    // to hint at, so its dots keep the default size.
    if (index == curBannerIndex)
        return Selected;
    if (index <= left) {
        if (left < curBannerIndex && left > _minLeftContractionDotBannerIndex)
            return index == left ? MediumDot : SmallDot;
    } else if (index >= right && right > curBannerIndex && right < _maxRightContractionDotBannerIndex) {
        return index == right ? MediumDot : SmallDot;
    }
    return DefaultDot;
}

void UIStoreOfferBannerDotIndicator::AddDotComponent() {
    if (const auto dot = Ostrel::AssetService::Instantiate<Dot>(DotComponentPrefab, &IndicatorRoot->GetNode())) {
        dot->Set(Dot::DotIndicatorType::DefaultDot, true);
        _dotComponentList.push_back(dot);
    }
}

void UIStoreOfferBannerDotIndicator::ClearDotComponent() {
    // The slide ends before the dots go, so that it cannot move the row after a reset.
    _slide.Kill(true);
    _dotComponentList.clear();
    DiscardChildren(IndicatorRoot->GetNode());
}
