/*
 * Registers the press, release and click bindings as described fields.
 */
#include "engine/ui/PointerBindings.h"

#include "engine/core/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(Engine::PointerBindings, Component) {
    ENGINE_FIELDS(OnDown, OnUp, OnClick);
}

}
