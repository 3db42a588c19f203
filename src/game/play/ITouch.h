#pragma once

#include "engine/core/Math.h"

// For a component beside a collider, which the play's taps then reach. Positions are in the world.
class ITouch {
public:
    virtual ~ITouch() = default;
    virtual void OnPress(glm::vec2 touchPos) = 0;
    virtual void OnRelease(glm::vec2 touchPos) = 0;
};
