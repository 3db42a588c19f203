#pragma once

#include "engine/particles/Ribbon.h"

namespace Engine {

class LineRenderer final : public Ribbon {
public:
    ENGINE_OBJECT(LineRenderer);

    std::vector<glm::vec3> Points;
    // Otherwise the points are in the node's space.
    bool WorldSpace = true;

private:
    void Draw(DrawList& list) override;

    std::vector<glm::vec2> _placed;
};

}
