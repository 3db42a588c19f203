#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DriverGiveBack.h"
#include "engine/render/KeptLayers.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Camera;
class GlDevice;
class Node;
struct RenderPass;

struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
    // Of the batches, those shown from the picture kept from the frame before, drawn again only where they changed.
    // Known once the frame is drawn.
    int KeptBatches = 0;
    // Of the pixels that it showed, those drawn again since they changed.
    int DrawnAgain = 0;
};

// Draws the frame through every enabled camera. A service: Service<Renderer>().
class Renderer {
public:
    Renderer();
    ~Renderer();

    // Sorts, culls and batches what the cameras see. Needs no graphics context.
    void Prepare();
    // Prepares the frame and draws it on the screen, over the border colour.
    void Draw();
    // Draws the frame last prepared, as Draw does.
    void DrawPrepared();
    // Draws the frame and reads it back.
    Bitmap Capture();

    // Of the last prepared frame.
    RenderStats Stats() const { return _stats; }
    // The steps that the screen's driver needs to give memory back. Makes its context current.
    const DriverGiveBack& GiveBack();

    // Raised as each frame's drawing begins.
    Signal<> FrameBeginning;
    // What shows where no camera draws, as beside the display's frame. Opaque.
    Color Border = Color::Black();
    // Where the screen's live part begins: this node, as the first camera that draws it on the screen reaches it. What
    // the screen draws before it, and what the live part begins with while it stays the same, is shown from a picture
    // kept from the frame before, drawn again only where it changed and shows. The picture goes once the node is empty
    // or no longer drawn.
    Ref<Node> LiveFrom;

private:
    friend class Camera;

    std::vector<Camera*> _cameras;
    // Those beyond `_passCount` are kept for their buffers.
    std::vector<RenderPass> _passes;
    std::size_t _passCount = 0;
    std::optional<StillPart> _still;
    std::unique_ptr<GlDevice> _device;
    std::optional<DriverGiveBack> _giveBack;
    RenderStats _stats;
};

} // namespace Engine
