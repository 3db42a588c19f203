#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

// Calls handlers bound in a template when its node is pressed, released or clicked, with none of a button's manners.
class PointerBindings final : public Component,
                              public IPointerDownListener,
                              public IPointerUpListener,
                              public IPointerClickListener {
public:
    ENGINE_OBJECT(PointerBindings);

    void OnPointerDown(const UiEvent&) override { OnDown.Invoke(GetNode()); }
    void OnPointerUp(const UiEvent&) override { OnUp.Invoke(GetNode()); }
    void OnPointerClick(const UiEvent&) override { OnClick.Invoke(GetNode()); }

    Binding OnDown;
    Binding OnUp;
    Binding OnClick;
};

}
