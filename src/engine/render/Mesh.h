#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

// Triangles as content or code describes them.
class Mesh final : public Asset {
public:
    ENGINE_OBJECT(Mesh);

    // Whether every triangle is whole and names vertices that exist.
    bool IsValid() const;

    std::vector<glm::vec3> Positions;
    // From 0 to 1 inside the picture, y up.
    std::vector<glm::vec2> Uvs;
    // White where missing.
    std::vector<Color> Colors;
    std::vector<int> Triangles;
};

} // namespace Engine
