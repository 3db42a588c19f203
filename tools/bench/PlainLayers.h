#pragma once

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

namespace Bench {

// Eight blended layers of one screen-sized texture in plain GL, with nothing but a read in the shader: the floor of a
// drawn frame. Takes over the current context's state, so a renderer that drew on it before must not draw again.
class PlainLayers {
public:
    explicit PlainLayers(glm::ivec2 size);
    ~PlainLayers();
    PlainLayers(const PlainLayers&) = delete;
    PlainLayers& operator=(const PlainLayers&) = delete;

    // Draws them over a cleared screen, and waits for the pixels.
    void Frame() const;

private:
    GLuint _program = 0;
    GLuint _texture = 0;
    GLuint _vertexArray = 0;
};

} // namespace Bench
