/*
 * Lets a list cell call a method by name on the components of the list's MessageObj, without
 * knowing their types.
 */
#include "kit/ui/scroll/InfinityCell.h"

#include "engine/core/Describe.h"
#include "kit/ui/scroll/InfinityScrollView.h"

ENGINE_DESCRIBE(Mox::UI::InfinityCell, Engine::UiComponent) {}

namespace Mox::UI {

using namespace Engine;

void InfinityCell::SendMessageObject(std::string_view funcName) {
    if (!ScrollView || !ScrollView->MessageObj) {
        Log::Error("Null MessageObj");
        return;
    }
    for (Component* receiver : ScrollView->MessageObj->GetAll<Component>()) {
        const Type& type = receiver->GetType();
        // Components that lack the method, or whose method takes a parameter, are passed over.
        if (const Method* method = type.FindMethod(funcName); method && !method->ParameterType)
            method->Invoke(type.InstanceOf(*receiver), nullptr);
    }
}

}
