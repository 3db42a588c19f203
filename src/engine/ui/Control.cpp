/*
 * Gates input by the control's own state and the groups above it, and turns pointer events into
 * the pressed state, the press sound and the disabled look.
 */
#include "engine/ui/Control.h"

#include "engine/async/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Describe.h"
#include "engine/render/Material.h"
#include "engine/ui/UiInput.h"

namespace Engine {

ENGINE_DESCRIBE(Engine::Control, UiComponent) {
    ENGINE_FIELDS(Interactable, DisabledTint, DisabledMaterial, PressSound);
}

bool Control::AcceptsInput() const {
    if (!IsLive() || !Interactable)
        return false;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (const auto* group = node->Get<CanvasGroup>(); group && group->IsLive() && !group->Interactable)
            return false;
    }
    return true;
}

void Control::Select() {
    Service<UiInput>().Select(&GetNode());
}

void Control::OnPointerDown(const UiEvent& /*event*/) {
    if (!AcceptsInput())
        return;
    _held = true;
    // Set here too, so that a press with no enter event before it still counts in IsPressed.
    _hovered = true;
    if (PressSound)
        Service<Audio>().PlayEffect(PressSound);
    Select();
}

void Control::OnPointerUp(const UiEvent& /*event*/) {
    _held = false;
}

void Control::OnDisable() {
    _held = false;
}

// Looks at the control's own flag only: a group that blocks input brings no tint here.
void Control::ChangeLook(InheritedLook& look) const {
    if (Interactable)
        return;
    look.Tint = look.Tint * DisabledTint;
    if (DisabledMaterial)
        look.Surface = DisabledMaterial.get();
}

}
