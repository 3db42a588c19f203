#pragma once

#include "engine/ui/UiEvents.h"
#include "kit/common/SingletonMono.h"

namespace Mox::UI {

// Where the pointer events that land on the input background are heard.
class InputManager final : public Common::SingletonMono<InputManager> {
public:
    using OnEventData = Engine::Signal<const Engine::UiEvent&>;

    OnEventData PointerClick;
    OnEventData PointerDown;
    OnEventData PointerUp;
    OnEventData BeginDrag;
    OnEventData Drag;
    OnEventData EndDrag;
};

}
