#include "kit/effects/motion/Rotator.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

namespace Ostrel {

void Rotator::OnFrame() {
    const glm::vec3 turned = GetNode().Rotation() + glm::vec3(_x, _y, _z) * 10.0F * Engine::Time::Delta();
    GetNode().SetRotation(glm::mod(turned, 360.0F));
}

ENGINE_DESCRIBE(Ostrel::Rotator, Engine::Component) {
    ENGINE_FIELDS(_x, _y, _z);
}

}
