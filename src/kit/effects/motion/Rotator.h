#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {

// Spins its node about its own axes at a steady rate.
class Rotator final : public Engine::Component {
public:
    ENGINE_OBJECT(Rotator);

private:
    void OnFrame() override;

    // In tens of degrees a second.
    float _x = 0;
    float _y = 0;
    float _z = 0;
};

}
