#include "kit/effects/motion/Rotator.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace Ostrel {

namespace {

glm::mat4 ToMatrix(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    return glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
}

// Turns a rotation about its own axes.
glm::vec3 Turned(glm::vec3 rotation, glm::vec3 turn) {
    // The turn about z comes first in a rotation, so that angle simply adds up.
    if (turn.x == 0 && turn.y == 0)
        return rotation + turn;
    glm::vec3 angles{0};
    glm::extractEulerAngleYXZ(ToMatrix(rotation) * ToMatrix(turn), angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

}

void Rotator::OnFrame() {
    const glm::vec3 turn = glm::vec3(_x, _y, _z) * 10.0F * Engine::Time::Delta();
    GetNode().SetRotation(glm::mod(Turned(GetNode().Rotation(), turn), 360.0F));
}

ENGINE_DESCRIBE(Ostrel::Rotator, Engine::Component) {
    ENGINE_FIELDS(_x, _y, _z);
}

}
