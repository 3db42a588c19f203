/*
 * Owns SDL's video system, the window and its OpenGL ES 3 context, and converts between window
 * points and pixels. They are set up in that order and torn down in reverse, as each needs the one
 * before. Conversions ask for both sizes afresh, so a resize or a move to a denser screen needs no
 * bookkeeping here.
 */
#include "engine/platform/desktop/Window.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/desktop/QuietErrors.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {

constexpr glm::ivec2 FullSize{720, 1280};
constexpr glm::ivec2 SmallestSize = FullSize / 4;

// Shrinks the full size to nine tenths of the usable screen, keeping its shape and never enlarging
// it. A usable area of 1920 by 1000 leaves factors of 2.4 and about 0.703, and the smaller gives
// 506 by 900. If the screen cannot be measured, the window is 360 by 640.
glm::ivec2 SizeThatFitsTheScreen() {
    constexpr float ShareOfScreen = 0.9f;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return FullSize / 2;
    const glm::vec2 room = glm::vec2(usable.w, usable.h) * ShareOfScreen / glm::vec2(FullSize);
    return glm::round(glm::vec2(FullSize) * std::min({room.x, room.y, 1.0f}));
}

} // namespace

Window::VideoSystem::VideoSystem() {
    // The hints come before the video system starts, as some are read only then. This one stops
    // SDL from also reporting each touch as a mouse event, which InputReader would feed as a
    // second pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The renderer is linked against the ES library, so the context must come from EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");

    const QuietErrors quiet;
    // With no display SDL falls back on drivers whose windows nobody can see.
    const std::string_view driver = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "dummy";
    // A failed start is treated like the dummy driver. The offscreen driver is accepted only when
    // the environment names a driver itself.
    if (driver == "dummy" || driver == "evdev" || (driver == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER"))) {
        // A constructor that throws gets no destructor call, so SDL has to be shut down here.
        SDL_Quit();
        throw PlatformError("There is no display to open the game's window on.");
    }
}

// The video system is declared before the window and the context, so this runs after both are
// gone.
Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const std::string& title)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);

    const QuietErrors quiet;
    const glm::ivec2 size = SizeThatFitsTheScreen();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    // Without a window there is no context either, so this one check covers both failures.
    if (!_context)
        throw PlatformError(fmt::format("Cannot open a window with OpenGL ES 3 ({}).", SDL_GetError()));

    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
    // The swap interval belongs to the current context, and creating the context has just made it
    // current. A driver that refuses leaves the pacing to the platform's timer.
    _synchronised = SDL_GL_SetSwapInterval(1) == 0;
    // SDL may start text input along with the video system. It stays off until InputReader sees a
    // caret.
    SDL_StopTextInput();
}

// The pixels must hold size.x * size.y * 4 bytes, with no padding between rows.
void Window::SetIcon(glm::ivec2 size, std::span<const std::uint8_t> pixels) {
    // SDL only reads the pixels, and keeps a copy.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // At least 1 each way, because PixelToPoint divides by it.
    return glm::max(size, 1);
}

glm::vec2 Window::SizeInPoints() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::MakeContextCurrent() {
    SDL_GL_MakeCurrent(_window.get(), _context.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

// Scales by share of the window and turns the y axis over. With 360 by 640 points on 720 by 1280
// pixels, the point (90, 160) becomes the pixel (180, 960), and PixelToPoint leads back.
glm::vec2 Window::PointToPixel(glm::vec2 point) const {
    const glm::vec2 share = point / SizeInPoints();
    return glm::vec2(share.x, 1 - share.y) * glm::vec2(Size());
}

glm::vec2 Window::PixelToPoint(glm::vec2 pixel) const {
    const glm::vec2 share = pixel / glm::vec2(Size());
    return glm::vec2(share.x, 1 - share.y) * SizeInPoints();
}

// Asks about the display the window is on now, so the answer may change when it is moved. SDL
// reports a rate of 0 when it does not know it, which counts as no rate.
std::optional<int> Window::SyncRate() const {
    SDL_DisplayMode mode{};
    if (!_synchronised || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) != 0 ||
        mode.refresh_rate <= 0)
        return std::nullopt;
    return mode.refresh_rate;
}

} // namespace Engine
