#include "kit/effects/utility/ObjectDelayActivator.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

namespace Ostrel {

using namespace Engine;

// One wait. It runs outside the node, which is inactive meanwhile.
class ObjectDelayActivator::Activator {
public:
    Activator(Node& target, float delay) : _delay(delay), _target(target), _parent(target.Parent()) {}

    static Task<> Run(std::shared_ptr<Activator> activator) {
        do {
            co_await NextFrame();
        } while (activator->Step());
    }

    void Dispose() { _dispose = true; }
    bool IsCompleted() const { return _complete; }

private:
    // Answers whether to go on.
    bool Step() {
        if (_dispose || !_target)
            return false;
        _delay -= Time::Delta();
        // Under a hidden parent the node gets its own flag back, and waits anew when the parent returns.
        const bool hidden = _parent && !_parent->IsActiveInHierarchy();
        if (!hidden && _delay > 0)
            return true;
        _complete = !hidden;
        _target->SetActive(true);
        return false;
    }

    float _delay;
    Ref<Node> _target;
    Ref<Node> _parent;
    bool _dispose = false;
    bool _complete = false;
};

void ObjectDelayActivator::OnEnable() {
    if (const auto last = std::exchange(_activator, nullptr)) {
        last->Dispose();
        if (last->IsCompleted())
            return;
    }
    _activator = std::make_shared<Activator>(GetNode(), delay);
    Activator::Run(_activator).Forget();
    GetNode().SetActive(false);
}

ENGINE_DESCRIBE(Ostrel::ObjectDelayActivator, Component) {
    ENGINE_FIELDS(delay);
}

}
