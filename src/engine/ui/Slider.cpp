/*
 * Keeps a number within a range that may change at any time, and shows it by moving anchors or
 * setting a fill amount. A press or drag becomes a share of the track and goes through
 * SetNormalizedValue to SetValue, which redraws and tells the listeners. The number is limited
 * again when it is read, and the late frame check redraws once the shown share is stale.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Describe.h"
#include "engine/ui/Image.h"

namespace Engine {

ENGINE_DESCRIBE(Engine::Slider, Control) {
    ENGINE_FIELDS(MinValue, MaxValue, WholeNumbers, Vertical, Fill, Handle, OnValueChanged);
    ENGINE_PROPERTY(Value);
}

float Slider::Value() const {
    // Rounding comes before clamping, so a fractional bound wins: 2.6 with a maximum of 2.5 rounds
    // to 3 and reads as 2.5.
    return Clamp(WholeNumbers ? std::round(_value) : _value, MinValue, MaxValue);
}

void Slider::SetValue(float value) {
    const float before = Value();
    _value = value;
    // A template may give the range after the value.
    if (!IsCreated())
        return;
    _value = Value();
    ShowValue();
    if (_value != before) {
        OnValueChanged.Invoke(GetNode(), _value);
        ValueChanged.Emit(_value);
    }
}

void Slider::OnPointerDown(const UiEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const UiEvent& event) {
    if (!AcceptsInput())
        return;
    // The track is the parent of the handle, else of the fill, else the slider's own rectangle.
    const UiRect* part = Handle ? Handle.Get() : Fill.Get();
    Node* above = part ? part->GetNode().Parent() : nullptr;
    const UiRect& track = above ? UiRect::Of(*above) : GetRect();
    const int axis = Vertical ? 1 : 0;
    const float point = track.WorldToLocal(ScreenToWorld(event.Position))[axis];
    SetNormalizedValue(InverseLerp(track.LocalRect().Min[axis], track.LocalRect().Max[axis], point));
}

void Slider::OnEnable() {
    ShowValue();
}

// The range is open to change at any time.
void Slider::OnLateFrame() {
    if (NormalizedValue() != _shown)
        ShowValue();
}

void Slider::ShowValue() {
    _shown = NormalizedValue();
    const auto moved = [&](glm::vec2 anchor) {
        anchor[Vertical ? 1 : 0] = _shown;
        return anchor;
    };
    if (auto* image = Fill ? Fill->GetNode().Get<Image>() : nullptr; image && image->Mode == ImageMode::Filled)
        image->FillAmount = _shown;
    else if (Fill)
        Fill->SetAnchorMax(moved(Fill->AnchorMax()));
    if (Handle)
        Handle->SetAnchors(moved(Handle->AnchorMin()), moved(Handle->AnchorMax()));
}

}
