#pragma once

#include "engine/core/TypeOf.h"
#include "engine/scene/Node.h"

namespace Engine {

// Described methods that content names, to be called when something happens. It is written as one call or a list:
//
//     "OnClickAgree"                                                the nearest component, from the owner's node up
//     "SequenceController.Play"                                     only a component of that class
//     {"Target": "Panel", "Method": "SetActive", "Argument": true}  that node's components, or the node itself
class Binding {
public:
    ENGINE_RECORD(Binding);

    struct Call {
        ENGINE_RECORD(Call);

        Ref<Node> Target;
        std::string Method;
        // Null passes the event's own value.
        std::shared_ptr<const Json> Argument;
        bool HasTarget = false;
    };

    std::vector<Call> Calls;

    bool IsEmpty() const { return Calls.empty(); }

    // A call that fails or cannot be made is logged, and the others still run. One whose target is gone is skipped.
    void Invoke(Node& owner) const { InvokeWith(owner, nullptr, nullptr); }
    template <class T>
    void Invoke(Node& owner, const T& value) const {
        InvokeWith(owner, &TypeOf<T>(), &value);
    }

    // What stands in the way of a call from that node, for the content check; empty when nothing does.
    std::string Problem(Node& owner) const;

private:
    void InvokeWith(Node& owner, const Type* valueType, const void* value) const;
};

}
