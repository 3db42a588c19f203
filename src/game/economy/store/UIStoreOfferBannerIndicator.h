#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/UiComponent.h"

// Shows which page of the carousel is in view.
class UIStoreOfferBannerIndicator : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIStoreOfferBannerIndicator);

    enum class IndicatorType { None, Line, Dot };
    BOOST_DESCRIBE_NESTED_ENUM(IndicatorType, None, Line, Dot)

    virtual int BannerIndex() const { return 0; }
    virtual void Init() {}
    virtual void ResetIndicator(int totalBannerCount) { TotalBannerCount = totalBannerCount; }
    // The total that counts is the one of the last reset.
    virtual void SetIndicator(int /*curBannerIndex*/, int /*totalBannerCount*/) {}

    // With fewer banners it is hidden.
    int MinVisibleBannerCount = 0;
    int TotalBannerCount = 0;
};

// A line that moves along a track. The track grows with the banners up to a limit, and from there the line shrinks.
class UIStoreOfferBannerLineIndicator final : public UIStoreOfferBannerIndicator {
public:
    ENGINE_OBJECT(UIStoreOfferBannerLineIndicator);

    int BannerIndex() const override { return _prevBannerIndex; }
    void Init() override;
    void ResetIndicator(int totalBannerCount) override;
    void SetIndicator(int curBannerIndex, int totalBannerCount) override;

    int ResizeIndicatorEventCount = 11;
    Engine::Ref<Engine::UiRect> IndicatorTrack;
    Engine::Ref<Engine::UiRect> IndicatorLine;

private:
    int _prevBannerIndex = 0;
    float _baseLineIndicatorWidth = 0;
    float _maxLineIndicatorRootWidth = 0;
    Engine::Tween _move;
};
