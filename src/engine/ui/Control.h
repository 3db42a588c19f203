#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

class Sound;

// What buttons, toggles, sliders and input fields share. The pointer reaches one through a widget at or under its node.
class Control : public UiComponent,
                public IPointerDownListener,
                public IPointerUpListener,
                public IPointerEnterListener,
                public IPointerExitListener,
                public ISelectListener {
public:
    ENGINE_OBJECT(Control);

    // Enabled, Interactable, and in no group that is not.
    bool AcceptsInput() const;
    // Held down, with the pointer still on it.
    bool IsPressed() const { return _held && _hovered; }
    void Select();

    void OnPointerDown(const UiEvent& event) override;
    void OnPointerUp(const UiEvent& event) override;
    void OnPointerEnter(const UiEvent&) override { _hovered = true; }
    void OnPointerExit(const UiEvent&) override { _hovered = false; }
    void OnSelect(const UiEvent&) override {}

    bool Interactable = true;
    // Over the node and its children while not Interactable.
    Color DisabledTint{0.92f, 0.9f, 1.0f, 1.0f};
    std::shared_ptr<Material> DisabledMaterial;
    std::shared_ptr<Sound> PressSound;

protected:
    void OnDisable() override;
    void ChangeLook(InheritedLook& look) const override;

private:
    bool _held = false;
    bool _hovered = false;
};

}
