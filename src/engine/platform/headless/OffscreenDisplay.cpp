/*
 * Gives the renderer an OpenGL ES 3 context that draws into an EGL pixel buffer instead of a
 * window. The first MakeContextCurrent creates the context, and later calls replace the buffer if
 * Resize has changed the size since. Present needs that context to be current.
 */
#include "engine/platform/headless/OffscreenDisplay.h"

#include "engine/platform/DataFolder.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <array>

namespace Engine {

class OffscreenDisplay::Context {
public:
    // Mesa's surfaceless platform needs no display server. If a step fails, the constructor throws
    // and the owner's pointer stays null, so the next MakeContextCurrent tries again from the
    // start.
    Context() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        // clang-format off
        constexpr std::array wanted{
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
            EGL_DEPTH_SIZE, 16, EGL_STENCIL_SIZE, 8, EGL_NONE};
        // clang-format on
        constexpr std::array version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        EGLint found = 0;
        // The order matters: the display must be initialised before it is asked for
        // configurations, and the bound API decides what kind of context is created.
        // eglChooseConfig also succeeds when nothing matches, hence the check of the count.
        Require(eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API) &&
                eglChooseConfig(_display, wanted.data(), &_config, 1, &found) && found == 1);
        _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, version.data());
        Require(_context != EGL_NO_CONTEXT);
    }

    // The EGL display is the whole process's, so it stays initialised.
    ~Context() {
        // EGL puts off destroying a context or surface that is still current, so they are released
        // first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(_display, _surface);
        eglDestroyContext(_display, _context);
    }

    // Cheap to call every frame: with the same size and the context already current it does
    // nothing. A pixel buffer cannot change its size, so a new size takes a new buffer, while the
    // context and all that was loaded into it stay.
    void MakeCurrent(glm::ivec2 size) {
        if (size == _surfaceSize && eglGetCurrentContext() == _context)
            return;
        if (size != _surfaceSize) {
            const std::array extent{EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
            eglDestroySurface(_display, _surface);
            _surface = eglCreatePbufferSurface(_display, _config, extent.data());
            _surfaceSize = size;
        }
        Require(_surface != EGL_NO_SURFACE && eglMakeCurrent(_display, _surface, _surface, _context));
    }

private:
    static void Require(bool success) {
        if (!success)
            throw PlatformError("Cannot draw, because this machine has no off-screen OpenGL ES 3 driver.");
    }

    EGLDisplay _display;
    EGLConfig _config = nullptr;
    EGLContext _context = EGL_NO_CONTEXT;
    EGLSurface _surface = EGL_NO_SURFACE;
    // Starts at zero, so the first real size differs and gets its buffer made.
    glm::ivec2 _surfaceSize{};
};

OffscreenDisplay::OffscreenDisplay(glm::ivec2 size, bool visible) : _size(size), _visible(visible) {}

// Defined here because the unique_ptr needs the whole Context class to destroy it, and the header
// only declares it.
OffscreenDisplay::~OffscreenDisplay() = default;

// As a window's swap does, with a renderer in software: the frame is finished before the next begins.
void OffscreenDisplay::Present() {
    glFinish();
}

void OffscreenDisplay::MakeContextCurrent() {
    if (!_context)
        _context = std::make_unique<Context>();
    _context->MakeCurrent(_size);
}

} // namespace Engine
