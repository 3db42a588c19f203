#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"

namespace Engine {

// A value in a range, shown from left to right (or upwards). With no hittable widget it is a gauge.
class Slider final : public Control, public IDragListener {
public:
    ENGINE_OBJECT(Slider);

    // Always inside the range.
    float Value() const;
    // Tells the listeners if that is a change.
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(MinValue, MaxValue, Value()); }
    void SetNormalizedValue(float share) { SetValue(Lerp(MinValue, MaxValue, share)); }

    void OnPointerDown(const UiEvent& event) override;
    void OnDrag(const UiEvent& event) override;

    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    bool Vertical = false;
    // Grows across its parent; if its image is Filled, that fills instead.
    Ref<UiRect> Fill;
    // Travels across its parent.
    Ref<UiRect> Handle;

    Binding OnValueChanged;
    Signal<float> ValueChanged;

private:
    void OnEnable() override;
    void OnLateFrame() override;

    void ShowValue();

    float _value = 0.0f;
    float _shown = 0.0f;
};

}
