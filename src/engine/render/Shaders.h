#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// GLSL ES sources for a combination of ShaderFeature bits.
std::string VertexShaderSource(std::uint32_t features);
std::string FragmentShaderSource(std::uint32_t features);

} // namespace Engine
