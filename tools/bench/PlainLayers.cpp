/*
 * Builds a program, a texture and the blend state once, then draws eight full-screen quads a frame
 * with them. Frame binds nothing itself but relies on the GL state that the constructor left, so
 * nothing may change that state in between, and the same context must be current from construction
 * to destruction.
 */
#include "bench/PlainLayers.h"

#include "engine/render/Bitmap.h"

#include <utility>

namespace Bench {

PlainLayers::PlainLayers(glm::ivec2 size) : _program(glCreateProgram()) {
    // No vertex buffer is needed: vertex IDs 0 to 3 give uv (0,0), (1,0), (0,1), (1,1), the
    // corners of a screen-filling strip.
    const std::pair<GLenum, const char*> shaders[] = {{GL_VERTEX_SHADER, R"(#version 300 es
            out vec2 uv;
            void main() { uv = vec2(gl_VertexID & 1, gl_VertexID >> 1); gl_Position = vec4(uv * 2. - 1., 0, 1); })"},
                                                      {GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            uniform sampler2D image; in vec2 uv; out vec4 color;
            void main() { color = texture(image, uv); })"}};
    for (const auto& [kind, source] : shaders) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(_program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(_program);
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "image"), 0);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenTextures(1, &_texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // A sampler object left on unit 0 would override the texture's own filter.
    glBindSampler(0, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Engine::Bitmap::Filled(size, glm::u8vec4(100)).Pixels.data());
    // The default filter needs mipmaps, and with level 0 alone the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    for (const GLenum test : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE})
        glDisable(test);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Each layer keeps 155/255 of what lies below: over black, 100 and then about 161.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

PlainLayers::~PlainLayers() {
    glDeleteTextures(1, &_texture);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_program);
}

void PlainLayers::Frame() const {
    glClear(GL_COLOR_BUFFER_BIT);
    for (int i = 0; i < 8; ++i)
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
}

} // namespace Bench
