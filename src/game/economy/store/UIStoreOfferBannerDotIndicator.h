#pragma once

#include "engine/core/Asset.h"
#include "game/economy/store/UIStoreOfferBannerIndicator.h"

namespace Engine {
class GridLayout;
}

// One dot.
class UIStoreOfferBannerDotIndicatorComponent final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIStoreOfferBannerDotIndicatorComponent);

    enum class DotIndicatorType { None, Selected, DefaultDot, MediumDot, SmallDot };

    void Set(DotIndicatorType type, bool immediately);

    Engine::Ref<Engine::Node> Selected;
    Engine::Ref<Engine::Node> Normal;
    float DefaultDotScale = 1;
    float MediumDotScale = 0.75f;
    float SmallDotScale = 0.5f;

private:
    Engine::Tween _selectedScaling;
    Engine::Tween _normalScaling;
};

// A dot for each page. When they do not all fit, the row slides behind a window, and the dots shrink towards each edge
// that has more behind it.
class UIStoreOfferBannerDotIndicator final : public UIStoreOfferBannerIndicator {
public:
    ENGINE_OBJECT(UIStoreOfferBannerDotIndicator);

    enum class DirectionType { None, Right, Left };

    int BannerIndex() const override { return _prevBannerIndex; }
    void Init() override;
    void ResetIndicator(int totalBannerCount) override;
    void SetIndicator(int curBannerIndex, int totalBannerCount) override;

    Engine::Ref<Engine::UiRect> ViewportRect;
    Engine::Ref<Engine::UiRect> IndicatorRoot;
    Engine::Ref<Engine::GridLayout> Grid;
    Engine::AssetRef DotComponentPrefab;
    int IndicatorViewCount = 10;
    int ContractionDotCount = 2;

private:
    using Dot = UIStoreOfferBannerDotIndicatorComponent;

    static constexpr float _indicatorMoveDuration = 0.2f;

    DirectionType GetDirectionType(int curBannerIndex) const;
    void MoveIndicatorRoot(DirectionType dir, int curBannerIndex, bool immediately);
    // Also moves the window.
    float CalculateIndicatorRootNextPosition(DirectionType dir, int curBannerIndex);
    int MoveWindow(DirectionType dir, int curBannerIndex);
    void SetDotIndicatorType(int curBannerindex);
    Dot::DotIndicatorType TypeOfDot(int index, int curBannerIndex) const;
    void AddDotComponent();
    void ClearDotComponent();

    // How many dots the row has slid by.
    int _prevMoveCount = 0;
    int _prevBannerIndex = 0;
    // The window: on each side, the first dot that shrinks.
    int _leftContractionDotBannerIndex = 0;
    int _rightContractionDotBannerIndex = 0;
    int _diffContractionDotBannerCount = 0;
    int _minLeftContractionDotBannerIndex = 0;
    int _minRightContractionDotBannerIndex = 0;
    int _maxRightContractionDotBannerIndex = 0;
    float _gridSpacingX = 0;
    float _indicatorWidth = 0;
    float _indicatorRootWidth = 0;
    std::vector<Engine::Ref<Dot>> _dotComponentList;
    Engine::Tween _slide;
};
