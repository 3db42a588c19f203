#pragma once

#include "engine/app/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"

#include <atomic>
#include <functional>
#include <vector>

namespace Playtest {

struct ErrorCounter {
    std::atomic<int> Count = 0;
    Engine::LogListener Listener{[this](const Engine::LogMessage& message) { Count += message.IsFailure(); }};
};

// What has been counted since it was last taken.
struct Counters {
    std::vector<float> FrameCpuMs;
    uint64_t Allocations = 0;
    int Errors = 0;
};

// The hands of a player on a running game. Positions are the engine's: pixels from the bottom left.
class Driver {
public:
    Driver(Engine::HeadlessPlatform& platform, Engine::Application& application, ErrorCounter& errors);

    Engine::HeadlessPlatform& GetPlatform() { return _platform; }
    Engine::Application& GetApplication() { return _application; }

    // These throw once the game has quit.
    void RunFrames(int64_t count = 1);
    void RunSeconds(double seconds);
    // Asks before each frame. False when the time ran out.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    // Each of these takes one frame.
    void Press(glm::vec2 position);
    void Move(glm::vec2 position);
    void Release();
    // And these two.
    void Tap(glm::vec2 position);
    void HitKey(Engine::Key key);

    // Scripts count from the top left. The conversion is the same both ways.
    glm::vec2 FlipY(glm::vec2 position);
    // [x, y, width, height], as a script counts.
    Engine::Json ScriptRect(const Engine::Rect& rect);

    Counters TakeCounters();

private:
    Engine::HeadlessPlatform& _platform;
    Engine::Application& _application;
    ErrorCounter& _errors;
    glm::vec2 _pointer{};
    Counters _counters;
};

} // namespace Playtest
