#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"

namespace Engine {

// Sinks while it is pressed and springs back. That is only drawn, so tweens and layouts keep the node to themselves.
class Button : public Control, public IPointerClickListener {
public:
    ENGINE_OBJECT(Button);

    // As if it was tapped: nothing happens unless it accepts input.
    virtual void Click();
    void OnPointerClick(const UiEvent& event) override;
    void OnPointerDown(const UiEvent& event) override;
    bool TakesPress(const UiEvent& press) const override;

    Binding OnClick;
    Signal<> Clicked;

    float PressedScale = 0.94f;
    // In canvas units.
    float SinkDepth = 4.0f;
    // Takes no second tap of a double tap after one of its own, for a button that spends and stays on the screen.
    bool IgnoresSecondTap = false;

protected:
    void OnFrame() override;
    void OnDisable() override;
    void ChangeLook(InheritedLook& look) const override;

private:
    // 0 at rest, 1 when fully down.
    float _sink = 0.0f;
    float _sinkSpeed = 0.0f;
    // The frame in which the last tap that it took came down.
    std::optional<std::int64_t> _lastTap;
};

// A button that flips between on and off.
class Toggle final : public Button {
public:
    ENGINE_OBJECT(Toggle);

    bool IsOn() const { return _isOn; }
    // Tells the listeners if that is a change.
    void SetIsOn(bool on);
    void SetIsOnSilently(bool on);
    void Click() override;

    // Each is active only in its state.
    Ref<Node> WhenOn;
    Ref<Node> WhenOff;
    // Slides from its parent's left edge to the right one.
    Ref<UiRect> Knob;

    Binding OnValueChanged;
    Signal<bool> ValueChanged;

private:
    void OnEnable() override;
    void OnFrame() override;

    void ShowState();
    void PlaceKnob(float position);

    bool _isOn = false;
    // Only a tap slides the knob; code puts it in place.
    bool _sliding = false;
};

}
