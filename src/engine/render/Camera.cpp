/*
 * Converts points between world, viewport and screen. Everything rests on two rectangles:
 * PixelRect, from the display or target, and WorldRect, whose width follows from the pixel aspect.
 * Screen conversions pass through viewport points. Enabling and disabling keep the renderer's list
 * of cameras, which Main searches.
 */
#include "engine/render/Camera.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <algorithm>

ENGINE_DESCRIBE(Engine::Camera, Engine::Component) {
    ENGINE_FIELDS(IsMain, OrthographicSize, Depth, ClearsBackground, BackgroundColor, Viewport, Layers);
}

namespace Engine {

namespace {

// Keeps a view with no area from dividing by zero.
constexpr float Tiny = 1e-4f;

}

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Service<Renderer>()._cameras;
    // If several are marked, the first in the renderer's list wins.
    const auto main = std::ranges::find(cameras, true, &Camera::IsMain);
    return main == cameras.end() ? nullptr : *main;
}

Rect Camera::PixelRect() const {
    const Rect whole = Target ? Rect{{0, 0}, Target->Size()} : Service<Platform>().GetDisplay().Frame();
    // A viewport from (0.5, 0) to (1, 1) on an 800 by 600 target gives (400, 0) to (800, 600).
    return {whole.Min + Viewport.Min * whole.Size(), whole.Min + Viewport.Max * whole.Size()};
}

float Camera::Aspect() const {
    const glm::vec2 size = glm::max(PixelRect().Size(), 1.f);
    return size.x / size.y;
}

Rect Camera::WorldRect() const {
    // A size of 6.4 gives a height of 12.8, and 1000 by 500 pixels then make it 25.6 wide.
    const float height = 2 * std::max(Tiny, OrthographicSize);
    return Rect::FromCenter(GetNode().WorldTransform().Origin, {height * Aspect(), height});
}

glm::vec2 Camera::WorldToViewport(glm::vec2 point) const {
    const Rect view = WorldRect();
    return (point - view.Min) / glm::max(view.Size(), Tiny);
}

glm::vec2 Camera::ViewportToWorld(glm::vec2 point) const {
    const Rect view = WorldRect();
    return view.Min + point * view.Size();
}

glm::vec2 Camera::WorldToScreen(glm::vec2 point) const {
    const Rect pixels = PixelRect();
    return pixels.Min + WorldToViewport(point) * pixels.Size();
}

glm::vec2 Camera::ScreenToWorld(glm::vec2 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld((point - pixels.Min) / glm::max(pixels.Size(), 1.f));
}

void Camera::OnEnable() {
    Service<Renderer>()._cameras.push_back(this);
}

void Camera::OnDisable() {
    // With no renderer there is no list to leave.
    if (Renderer* renderer = FindService<Renderer>())
        std::erase(renderer->_cameras, this);
}

} // namespace Engine
