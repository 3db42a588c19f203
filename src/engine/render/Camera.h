#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

// An upright orthographic view centred on its node. Screen points are pixels from the bottom left, and viewport points
// run from 0 to 1 across the view.
class Camera final : public Component {
public:
    ENGINE_OBJECT(Camera);

    // The enabled camera marked IsMain, or null.
    static Camera* Main();

    // The viewport on the screen or on the target texture. On the screen, the viewport is a share of the display's
    // frame.
    Rect PixelRect() const;
    float Aspect() const;
    // What it sees of the world.
    Rect WorldRect() const;

    glm::vec2 WorldToViewport(glm::vec2 point) const;
    glm::vec2 ViewportToWorld(glm::vec2 point) const;
    glm::vec2 WorldToScreen(glm::vec2 point) const;
    glm::vec2 ScreenToWorld(glm::vec2 point) const;

    bool IsMain = false;
    // Half the height of the view, in world units.
    float OrthographicSize = 6.4f;
    // Cameras with a target draw first; then lower depths draw before higher ones.
    int Depth = 0;
    bool ClearsBackground = true;
    Color BackgroundColor{0, 0, 0, 1};
    // As a share of the screen's frame or of the target.
    Rect Viewport{{0, 0}, {1, 1}};
    // The node layers that it draws.
    LayerMask Layers;
    std::shared_ptr<RenderTexture> Target;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
