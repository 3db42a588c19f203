#pragma once

#include "engine/render/DrawState.h"

#include <string_view>
#include <unordered_map>

namespace Engine {

// The shaders for one combination of features. It lasts as long as its context.
class GlProgram {
public:
    enum TextureUnit { ImageUnit, GlowUnit, MaskUnit, WorldMaskUnit, FieldUnit };

    // Throws when the driver refuses the shaders.
    explicit GlProgram(std::uint32_t features);

    // `view` scales (x, y) and offsets (z, w) the world into clip space.
    void Use(glm::vec4 view);
    void Apply(const Effects& effects);

private:
    // `name` is a literal.
    int Location(const char* name);
    void Set(const char* name, float value);
    void Set(const char* name, glm::vec4 value);
    void Set(const char* name, const UvRect& rect);

    unsigned _name;
    std::unordered_map<std::string_view, int> _locations;
};

} // namespace Engine
