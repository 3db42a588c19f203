#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

// A price in coins on a label. While the player has fewer coins than it asks it reads in pink, and otherwise in the
// label's own colour: every screen that shows a price follows this one rule.
class UICoinPrice final : public Engine::Component {
public:
    ENGINE_OBJECT(UICoinPrice);

    static constexpr Engine::Color ShortColor = Engine::Color::FromHex(0xff8a93);

    // Writes the price on the label, and keeps its colour up to date from then on.
    static void Show(Engine::Label& label, int price);

private:
    void OnFrame() override;
    void Paint();

    Engine::Ref<Engine::Label> _label;
    Engine::Color _ownColor;
    int _price = 0;
};
