#pragma once

#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"

#include <optional>

namespace Engine {

struct Bitmap;

// The whole engine running on a platform, which must outlive it. The game, its tools and its tests all run through
// this. Destroying it quits in the ordinary way, and saves.
class Application {
public:
    static constexpr std::string_view Version = "1.0.0";

    explicit Application(Platform& platform);
    ~Application();

    // Waits for the next frame and runs it. While the application is paused only events and saving go on.
    void RunFrame();
    bool HasQuit() const { return _platform.IsQuitRequested(); }

    // Draws the world as it stands, off screen.
    Bitmap Capture();

private:
    Platform& _platform;
    std::optional<Runtime> _runtime{std::in_place};
    Connection _onFocus;
    Connection _onPause;
    Connection _onSceneLoaded;
    bool _sceneReplaced = false;
};

} // namespace Engine
