/*
 * Animates buttons and toggles and tells listeners about taps. Pointer events set off Click and
 * push _sink down; OnFrame moves _sink on, and ChangeLook turns it into scale, shift and tint. A
 * toggle flips its state within Click, before the button's own listeners hear of the tap, and
 * slides its knob in OnFrame.
 */
#include "engine/ui/Button.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"

namespace Engine {
namespace {

// Per second.
constexpr float SinkRate = 30.0f;
constexpr float KnobSpeed = 8.0f;
// A spring loose enough to overshoot once.
constexpr float Stiffness = 700.0f;
constexpr float Damping = 20.0f;
// Longer steps would make it unstable.
constexpr float LongestStep = 1.0f / 40.0f;

}

ENGINE_DESCRIBE(Engine::Button, Control) {
    ENGINE_FIELDS(OnClick, PressedScale, SinkDepth, IgnoresSecondTap);
    ENGINE_METHODS(Click);
}

ENGINE_DESCRIBE(Engine::Toggle, Button) {
    // Setting the property goes through the silent setter, so it tells no listeners.
    type.Property<&Toggle::IsOn, &Toggle::SetIsOnSilently>("IsOn");
    ENGINE_FIELDS(WhenOn, WhenOff, Knob, OnValueChanged);
    ENGINE_METHODS(SetIsOn);
}

void Button::Click() {
    if (!AcceptsInput())
        return;
    OnClick.Invoke(GetNode());
    Clicked.Emit();
}

void Button::OnPointerClick(const UiEvent& event) {
    // Stored before Click, whose listeners may change whether the button accepts input.
    if (AcceptsInput())
        _lastTap = event.PressFrame;
    Click();
}

bool Button::TakesPress(const UiEvent& press) const {
    // Refuses a second tap only if the first of the pair was this button's own, known by the frame
    // in which it came down.
    return !(IgnoresSecondTap && _lastTap && press.IsSecondTap() && press.PreviousRelease->PressFrame == *_lastTap);
}

void Button::OnPointerDown(const UiEvent& event) {
    Control::OnPointerDown(event);
    // The briefest tap shows too.
    if (IsPressed())
        _sink = std::max(_sink, 0.6f);
}

void Button::OnFrame() {
    // Below 40 frames a second the motion slows down instead.
    const float step = std::min(Time::UnscaledDelta(), LongestStep);
    if (IsPressed()) {
        _sink = Lerp(_sink, 1.0f, SinkRate * step);
        _sinkSpeed = 0.0f;
    } else if (std::abs(_sink) < 0.005f && std::abs(_sinkSpeed) < 0.1f) {
        // Exactly zero, which ChangeLook tests for. The speed must be low too, or a swing through
        // the middle would stop there.
        _sink = _sinkSpeed = 0.0f;
    } else {
        // The speed changes first and the position uses the new one. From 1 at rest, a step of
        // 1/60 gives a speed of -11.7 and a sink of 0.81.
        _sinkSpeed -= (Stiffness * _sink + Damping * _sinkSpeed) * step;
        _sink += _sinkSpeed * step;
    }
}

void Button::OnDisable() {
    Control::OnDisable();
    _sink = _sinkSpeed = 0.0f;
}

void Button::ChangeLook(InheritedLook& look) const {
    Control::ChangeLook(look);
    if (_sink == 0.0f)
        return;
    const Affine& toWorld = GetNode().WorldTransform();
    // Unclamped, because the spring swings below zero: at -0.2 a PressedScale of 0.94 gives 1.012.
    const float scale = LerpUnclamped(1.0f, PressedScale, _sink);
    const glm::vec2 center = toWorld.Point(GetRect().LocalRect().Center());
    // Keeps the centre in place while scaling: a centre at 10 scaled by 0.94 lands on 9.4, and the
    // shift adds 0.6.
    const glm::vec2 shift = center * (1.0f - scale) + toWorld.Vector({0.0f, -SinkDepth * _sink});
    look.Pose = look.Pose * Affine{{scale, 0.0f}, {0.0f, scale}, {shift, 0.0f}};
    look.Tint = look.Tint * Lerp(Color::White(), Color{0.9f, 0.9f, 0.92f, 1.0f}, _sink);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn)
        return;
    SetIsOnSilently(on);
    OnValueChanged.Invoke(GetNode(), on);
    ValueChanged.Emit(on);
}

void Toggle::SetIsOnSilently(bool on) {
    _isOn = on;
    // Before creation the state is only stored; OnEnable shows it.
    if (IsCreated())
        ShowState();
}

void Toggle::Click() {
    if (!AcceptsInput())
        return;
    // Set before SetIsOn, or ShowState would put the knob at its end at once.
    _sliding = true;
    SetIsOn(!_isOn);
    Button::Click();
}

void Toggle::OnEnable() {
    _sliding = false;
    ShowState();
}

void Toggle::OnFrame() {
    Button::OnFrame();
    if (!_sliding || !Knob)
        return;
    // The anchor itself holds the progress, so a tap during a slide turns it around from where it
    // is. Clamping lands exactly on 0 or 1, which ends the slide below.
    const float position = Clamp01(Knob->AnchorMin().x + (_isOn ? KnobSpeed : -KnobSpeed) * Time::UnscaledDelta());
    PlaceKnob(position);
    _sliding = position != (_isOn ? 1.0f : 0.0f);
}

void Toggle::ShowState() {
    if (WhenOn)
        WhenOn->SetActive(_isOn);
    if (WhenOff)
        WhenOff->SetActive(!_isOn);
    if (Knob && !_sliding)
        PlaceKnob(_isOn ? 1.0f : 0.0f);
}

void Toggle::PlaceKnob(float position) {
    Knob->SetAnchors({position, Knob->AnchorMin().y}, {position, Knob->AnchorMax().y});
}

}
