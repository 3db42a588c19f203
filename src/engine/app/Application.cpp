/*
 * Ties a platform to a runtime. The constructor provides the services and connects the platform's
 * work to the phases; each frame then gathers input and events before the runtime runs those
 * phases. The runtime is a member with its own initializer, so it exists before the constructor's
 * body asks for services.
 */
#include "engine/app/Application.h"

#include "engine/async/Generators.h"
#include "engine/content/Content.h"
#include "engine/platform/Input.h"
#include "engine/platform/Speaker.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// After a longer stall the game slows down rather than leaps.
constexpr float LongestFrameSeconds = 0.1f;

void Draw(Display& display) {
    Service<Renderer>().Draw();
    display.Present();
}

} // namespace

Application::Application(Platform& platform) : _platform(platform) {
    // The deleter does nothing because the caller owns the platform.
    Provide(std::shared_ptr<Platform>(&platform, [](Platform*) {}));
    Provide(std::make_shared<Generators>(platform.GetDevice().NewSeed()));
    Runtime::On(Phase::Io).Connect([&platform] { platform.GetHttp().Poll(); }).Detach();
    Runtime::On(Phase::Commit).Connect([&platform] { platform.CommitSavedData(); }).Detach();
    if (Display& display = platform.GetDisplay(); display.IsVisible())
        Runtime::On(Phase::Draw)
            .Connect([this, &display] {
                // The exchange clears the flag as it reads it, so one scene switch holds back one
                // frame at most.
                if (!std::exchange(_sceneReplaced, false) || !Service<Renderer>().GiveBack().HoldFrameAfterSceneSwitch)
                    Draw(display);
            })
            .Detach();

    // Services go in the reverse of this order, so these outlast the nodes that use them.
    Service<Input>();
    Service<Renderer>();
    Content::Get();
    World& world = Service<World>();

    _onSceneLoaded = world.SceneLoaded.Connect(
        [this](const Scene&, SceneMode mode) { _sceneReplaced |= mode == SceneMode::Single; });
    _onFocus = platform.FocusChanged.Connect([&world](bool focused) { world.NotifyFocus(focused); });
    _onPause = platform.PauseChanged.Connect([&world, &platform](bool paused) {
        platform.GetSpeaker().SetPaused(paused);
        world.NotifyPause(paused);
    });
}

Application::~Application() {
    // Taken down by hand so that preferences changed while quitting are still in time for the save
    // below.
    _runtime.reset();
    _platform.PlainPreferences().Save();
}

void Application::RunFrame() {
    const float seconds = _platform.WaitForFrame();

    // What happens during a pause, such as a finger lifting, is kept for the first frame after it.
    Input& input = Service<Input>();
    if (!_platform.IsPaused())
        input.BeginFrame();
    input.Frame = _platform.GetDisplay().Frame();
    _platform.PollEvents(input);
    _platform.GetNotifications().DeliverDue(_platform.HasFocus() && !_platform.IsPaused());

    // No phase runs during a pause, so the Commit listener is not called and saved data is
    // committed here.
    if (_platform.IsPaused()) {
        _platform.GetHttp().WaitUntilIdle(0);
        _platform.CommitSavedData();
    } else {
        // A frame of 0.5 seconds counts as 0.1.
        _runtime->RunFrame(std::min(seconds, LongestFrameSeconds));
    }
}

Bitmap Application::Capture() {
    return Service<Renderer>().Capture();
}

} // namespace Engine
