#pragma once

#include "engine/app/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace Testing {

// The whole engine, headless, on a fresh data folder and with no scene. It has the packed content, that of
// tests/content/ too. Frames are 1/60 s of virtual time.
class HeadlessEngine {
public:
    explicit HeadlessEngine(Engine::HeadlessOptions options = {});

    Engine::HeadlessPlatform& GetPlatform() { return _platform.value(); }
    Engine::Application& GetApplication() { return _application.value(); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Asks before each frame. False when the time ran out.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    // Runs frames until the task ends, and gives its result. Throws if it fails, or takes too long.
    template <class T>
    T Await(Engine::Task<T> task, double seconds = 30) {
        std::ignore = RunUntil([&] { return task.IsDone(); }, seconds);
        return task.Result();
    }

    // Moves the wall clock, either way, without running frames.
    void ShiftClock(Engine::TimeSpan span) { GetPlatform().GetClock().Shift(span); }

    // In pixels from the bottom left. Each event takes a frame.
    void Press(glm::vec2 position) { Point(Engine::PointerEvent::Kind::Press, position); }
    void Move(glm::vec2 position) { Point(Engine::PointerEvent::Kind::Move, position); }
    void Release(glm::vec2 position) { Point(Engine::PointerEvent::Kind::Release, position); }
    void Tap(glm::vec2 position);
    void HitKey(Engine::Key key);

    // Quits in the ordinary way, and starts again on the same data folder when that much time has passed.
    void Restart(Engine::TimeSpan closedFor = {});

private:
    void Start();
    void Point(Engine::PointerEvent::Kind kind, glm::vec2 position);

    Engine::TemporaryFolder _folder;
    Engine::HeadlessOptions _options;
    std::optional<Engine::HeadlessPlatform> _platform;
    std::optional<Engine::Application> _application;
};

class EngineTest : public testing::Test, public HeadlessEngine {
protected:
    using HeadlessEngine::HeadlessEngine;
};

} // namespace Testing
