/*
 * Builds a GL program from the vertex and fragment sources for a set of features, then feeds it
 * uniforms. The constructor binds the samplers to their texture units once. For drawing, Use makes
 * the program current and Apply writes the effects to it, so Use comes first, and again after
 * another program was made current or constructed. Both find uniforms through one cache of
 * locations.
 */
#include "engine/render/GlProgram.h"

#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {

namespace {

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("cannot compile a shader: ") + log);
}

} // namespace

GlProgram::GlProgram(std::uint32_t features) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, VertexShaderSource(features));
    Attach(_name, GL_FRAGMENT_SHADER, FragmentShaderSource(features));
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        glGetProgramInfoLog(_name, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("cannot link the shaders: ") + log);
    }

    // glUniform calls write to the current program, which keeps the values, so the units need no
    // setting per draw.
    glUseProgram(_name);
    glUniform1i(Location("uImage"), ImageUnit);
    glUniform1i(Location("uGlowImage"), GlowUnit);
    glUniform1i(Location("uMaskImage"), MaskUnit);
    glUniform1i(Location("uWorldMaskImage"), WorldMaskUnit);
    if (features & ShaderFeature::Mixed)
        glUniform1i(Location("uField"), FieldUnit);
}

void GlProgram::Use(glm::vec4 view) {
    glUseProgram(_name);
    Set("uView", view);
}

void GlProgram::Apply(const Effects& effects) {
    Set("uPicture", effects.Picture);
    Set("uLocal", effects.Local);
    Set("uTiling", effects.Tiling);
    Set("uRepeat", effects.Repeat);
    Set("uOverlay", effects.Overlay);
    Set("uGrayscale", effects.Grayscale);
    glUniform3fv(Location("uGlow"), 1, &effects.Glow.x);
    Set("uGlowRect", effects.GlowTexture.Uv);
    Set("uGlowTiling", effects.GlowTexture.Tiling);
    Set("uDissolve", effects.Dissolve);
    Set("uDissolveEdge", effects.DissolveEdge);
    Set("uOutlineThickness", effects.OutlineThickness);
    Set("uOutlineColor", effects.OutlineColor);
    Set("uMaskRect", effects.MaskTexture.Uv);
    Set("uMaskTiling", effects.MaskTexture.Tiling);
    Set("uWorldMaskRect", effects.Mask.Uv);
    Set("uWorldMaskInverted", effects.Mask.Inverted);
    // Three columns of two floats, read in a row from the first.
    glUniformMatrix3x2fv(Location("uWorldToMask"), 1, GL_FALSE, &effects.Mask.FromWorld[0].x);
}

// The keys view the characters of `name` without copying them, so these must outlive the map.
int GlProgram::Location(const char* name) {
    const auto [entry, isNew] = _locations.try_emplace(name);
    // A uniform that the linker dropped gives -1, which is cached too, and glUniform calls ignore
    // it.
    if (isNew)
        entry->second = glGetUniformLocation(_name, name);
    return entry->second;
}

void GlProgram::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void GlProgram::Set(const char* name, glm::vec4 value) {
    glUniform4fv(Location(name), 1, &value.x);
}

void GlProgram::Set(const char* name, const UvRect& rect) {
    // Corners (0, 0) and (0.5, 1) arrive as (0, 0, 0.5, 1).
    Set(name, glm::vec4(rect.Min, rect.Max));
}

} // namespace Engine
