/*
 * Declares the monster gauge, the two readings it can show and the controller that hands gauges
 * out. Both readings share one interface and look at the same monster, but one reports what is
 * left and the other the time until more comes.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/play/hud/UIHudContorller.h"

namespace Game::Voppy {
class VoppyMonster;
}

namespace Game::inline UI {

namespace SliderHud {

// What a gauge shows.
class ISliderHudTarget {
public:
    virtual ~ISliderHudTarget() = default;
    virtual std::string GetLabel() const = 0;
    virtual float ProgressValue() const = 0;
};

}

// Under a monster: the squeezes that it has left, over the progress of its next refill.
class UI_Monster_Gauge final : public UIHudBase {
public:
    ENGINE_OBJECT(UI_Monster_Gauge);

    // Reads the monster at each call and stores no value, so Monster must be set first.
    class HpHudTarget final : public SliderHud::ISliderHudTarget {
    public:
        std::string GetLabel() const override;
        float ProgressValue() const override;

        Engine::Ref<Voppy::VoppyMonster> Monster;
    };

    class RegenHudTarget final : public SliderHud::ISliderHudTarget {
    public:
        std::string GetLabel() const override;
        float ProgressValue() const override;

        Engine::Ref<Voppy::VoppyMonster> Monster;
    };

    void SetTarget(Voppy::VoppyMonster& voppyMonster);
    void OnUpdate(float deltaTime) override;

    Engine::Ref<Engine::Node> Root;
    Engine::Ref<Engine::Label> Hp;
    Engine::Ref<Engine::ImageGradient> Gradient2Bg;
    Engine::Ref<Engine::ImageGradient> Gradient2;
    Engine::Ref<Engine::Image> Slider;
    HpHudTarget HpHud;
    RegenHudTarget RegenHud;

private:
    // The same monster as in HpHud and RegenHud; set it through SetTarget, which keeps the three
    // equal.
    Engine::Ref<Voppy::VoppyMonster> _voppyMonster;
};

// Init must run before monsters are created, because it shows gauges for later creation events and
// not for monsters already there.
class UI_Monster_GaugeController final : public UIHudContorller<UI_Monster_Gauge> {
public:
    ENGINE_OBJECT(UI_Monster_GaugeController);

    static bool ShowHud() { return true; }
    void Init();
};

}
