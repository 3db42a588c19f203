/*
 * Turns the cameras into render passes and hands them to the GL device. Prepare sorts the draw
 * queue and the cameras by depth, then fills one pass for each camera with a visible area, without
 * touching the device. DrawPrepared draws the passes that Prepare left, so Prepare has to run
 * first; Draw does both. The device is created at the first drawing, once the context is current.
 */
#include "engine/render/Renderer.h"

#include "engine/async/Runtime.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/GlDevice.h"

#include <algorithm>

namespace Engine {

namespace {

// A render texture is measured in canvas units, and shown through the main camera. Giving it one pixel for each that
// it covers there keeps it sharp on a large screen and cheap on a small one.
glm::ivec2 DeviceSize(const RenderTexture& target) {
    constexpr float LargestSide = 4096;
    const Camera* main = Camera::Main();
    // If the main camera shows 720 canvas units on 1440 pixels, the scale is 2 and a target of 300
    // by 200 gets 600 by 400. Without a main camera it is 1.
    const float scale = main ? main->PixelRect().Height() / (main->WorldRect().Height() * PixelsPerUnit) : 1;
    // The lower bound of 1 keeps a tiny target from rounding to no pixels at all.
    return glm::clamp(glm::round(glm::vec2(target.Size()) * Clamp(scale, 0.25f, 4.f)), 1.f, LargestSide);
}

Rect ShareOfScreen(const Rect& pixels, glm::vec2 screen) {
    return {pixels.Min / screen, pixels.Max / screen};
}

} // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Prepare() {
    // Emitted before anything is sorted or collected, so what its listeners change still counts
    // for this frame.
    FrameBeginning.Emit();
    DrawQueue& queue = Service<DrawQueue>();
    queue.Sort();

    // An insertion sort: it is stable, and allocates nothing.
    for (auto camera = _cameras.begin(); camera != _cameras.end(); ++camera)
        std::rotate(std::ranges::upper_bound(_cameras.begin(), camera, (*camera)->Depth, {}, &Camera::Depth), camera,
                    camera + 1);

    _stats = {};
    // Only the count is reset. The passes stay in place so that their storage is used again, which
    // means those beyond the count are left over from earlier frames.
    _passCount = 0;
    _still.reset();
    const Node* liveFrom = LiveFrom.Get();
    for (const Camera* camera : _cameras) {
        if (camera->PixelRect().IsEmpty())
            continue;
        if (_passCount == _passes.size())
            _passes.emplace_back();
        RenderPass& pass = _passes[_passCount++];
        pass.Target = camera->Target.get();
        pass.TargetSize = pass.Target ? DeviceSize(*pass.Target) : Service<Platform>().GetDisplay().Size();
        // Shares of the target in both cases: on a screen 1920 wide, pixels 960 to 1920 become 0.5
        // to 1.
        pass.Viewport = pass.Target ? camera->Viewport : ShareOfScreen(camera->PixelRect(), pass.TargetSize);
        pass.Background.reset();
        // The screen itself stays opaque.
        if (camera->ClearsBackground)
            pass.Background = pass.Target ? camera->BackgroundColor : camera->BackgroundColor.WithAlpha(1);

        // Only passes for the screen are asked to split off their live part.
        pass.List.Reset(camera->WorldRect(), pass.Target ? nullptr : liveFrom);
        queue.Draw(camera->Layers, pass.List);
        if (const std::optional<std::size_t> beneath = pass.List.BatchesBeforeLive()) {
            // The count has already moved on, so this pass is the one before it. Clearing liveFrom
            // keeps later cameras from replacing the first split found.
            _still = StillPart{_passCount - 1, *beneath};
            liveFrom = nullptr;
        }
        for (const Batcher::Batch& batch : pass.List.Batches().All()) {
            ++_stats.DrawCalls;
            _stats.Triangles += static_cast<int>(batch.Indices().size() / 3);
        }
    }
}

void Renderer::Draw() {
    Prepare();
    DrawPrepared();
}

void Renderer::DrawPrepared() {
    // GL calls go to the current context, so this comes before both creating the device and
    // drawing.
    Service<Platform>().GetDisplay().MakeContextCurrent();
    if (!_device)
        _device = std::make_unique<GlDevice>();
    // Limited to this frame's passes, without the left-over ones.
    const GlDevice::Kept kept = _device->Draw(std::span(_passes).first(_passCount), Border, _still);
    _stats.KeptBatches = static_cast<int>(kept.Batches);
    _stats.DrawnAgain = static_cast<int>(kept.DrawnAgain);
}

const DriverGiveBack& Renderer::GiveBack() {
    // Worked out once, at the first request, and kept from then on.
    if (!_giveBack) {
        Service<Platform>().GetDisplay().MakeContextCurrent();
        _giveBack = DriverGiveBack::ForCurrentContext();
    }
    return *_giveBack;
}

Bitmap Renderer::Capture() {
    // Runs a whole new frame, FrameBeginning included, which also makes sure that _device exists
    // for the reading.
    Draw();
    return _device->ReadScreen(Service<Platform>().GetDisplay().Size());
}

} // namespace Engine
