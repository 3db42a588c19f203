#pragma once

#include "engine/ui/Image.h"
#include "kit/ui/UIBasePopup.h"

// The busy screen, which IndicatorManager opens and closes. Its template has no close animation: a registration made
// during one would lose its block.
class UIIndicator final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIIndicator);

    bool IsBackButton() const override { return false; }
    bool IgnoreTransparentBack() const override { return true; }
    void OnEnter() override {}
    void OnExit() override {}

    void Init(bool showIcon, bool isClear);

    Engine::Ref<Engine::Image> Bg;
    Engine::Ref<Engine::Image> BgDeco;
    Engine::Color BgColor;
    Engine::Color BgDecoColor;
    Engine::Ref<Engine::Node> Icon;
};
