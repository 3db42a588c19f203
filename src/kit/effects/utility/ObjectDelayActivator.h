#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Ostrel {

// Keeps its node off for a while each time that something switches it on.
class ObjectDelayActivator final : public Engine::Component {
public:
    ENGINE_OBJECT(ObjectDelayActivator);

    float delay = 1;

private:
    class Activator;

    void OnEnable() override;

    std::shared_ptr<Activator> _activator;
};

}
