/*
 * Builds a headless platform with an application on top, and drives both frame by frame. Input is
 * posted to the platform first and a frame is run after it, so a press and its release fall in
 * different frames. The options are kept between starts, which is how a restart finds the same
 * data folder.
 */
#include "support/EngineTest.h"

#include "engine/content/Content.h"
#include "engine/content/Package.h"

#include <cmath>

namespace Testing {

using namespace Engine;

HeadlessEngine::HeadlessEngine(HeadlessOptions options) : _options(std::move(options)) {
    if (_options.DataFolderPath.empty())
        _options.DataFolderPath = _folder.Path();
    Start();
}

void HeadlessEngine::Start() {
    _application.emplace(_platform.emplace(_options));
    if (std::filesystem::exists(TestPackageFolder() / BuiltInCatalogName))
        Content::Get().Mount(TestPackageFolder());
}

void HeadlessEngine::Restart(TimeSpan closedFor) {
    const Clock& clock = GetPlatform().GetClock();
    // Must come before the resets, since the clock belongs to the platform that they destroy.
    _options.Now = {clock.LocalNow() + closedFor, clock.UtcOffset()};
    // The application was built on the platform, so it goes first.
    _application.reset();
    _platform.reset();
    Start();
}

void HeadlessEngine::RunFrames(int count) {
    for (; count > 0; --count)
        GetApplication().RunFrame();
}

void HeadlessEngine::RunSeconds(double seconds) {
    // Rounds to the nearest frame: 0.3 s is 18 frames, even if the product comes out slightly
    // below.
    RunFrames(static_cast<int>(std::lround(seconds * VirtualClock::FramesPerSecond)));
}

bool HeadlessEngine::RunUntil(const std::function<bool()>& condition, double seconds) {
    const Clock& clock = GetPlatform().GetClock();
    // The condition is asked before the deadline is checked, so one that already holds succeeds
    // even with zero seconds.
    for (const double deadline = clock.SecondsSinceStart() + seconds; !condition(); RunFrames())
        if (clock.SecondsSinceStart() >= deadline)
            return false;
    return true;
}

void HeadlessEngine::Point(PointerEvent::Kind kind, glm::vec2 position) {
    GetPlatform().Post(PointerEvent{kind, position});
    RunFrames();
}

void HeadlessEngine::Tap(glm::vec2 position) {
    Press(position);
    Release(position);
}

void HeadlessEngine::HitKey(Key key) {
    for (const bool down : {true, false}) {
        GetPlatform().PostKey(key, down);
        RunFrames();
    }
}

} // namespace Testing
