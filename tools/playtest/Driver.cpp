/*
 * Runs the game frame by frame and gives it input as a player's hands would. Whatever passes time
 * ends in RunFrames, which stops with an exception after a quit and measures the frames it runs.
 * Input is posted before the frame that is to handle it. TakeCounters hands over what was measured
 * and starts again from nothing.
 */
#include "playtest/Driver.h"

#include "allocations/Allocations.h"

#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace Playtest {
namespace {

using Engine::PointerEvent;

double ThreadCpuMs() {
    // This thread's CPU time alone: neither waiting nor the work of other threads counts.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

int64_t FramesIn(double seconds) {
    if (seconds < 0 || seconds > 1e9)
        throw std::invalid_argument("that is no length of time to run for");
    // Rounded to the nearest frame, so less than half a frame's time runs none.
    return std::llround(seconds * Engine::VirtualClock::FramesPerSecond);
}

} // namespace

Driver::Driver(Engine::HeadlessPlatform& platform, Engine::Application& application, ErrorCounter& errors)
    : _platform(platform), _application(application), _errors(errors) {}

void Driver::RunFrames(int64_t count) {
    for (; count > 0; --count) {
        // Asked before a frame, so a quit in the last one shows only at the next call.
        if (_application.HasQuit())
            throw std::runtime_error("the game has quit");
        const uint64_t allocations = Tools::AllocationCount();
        const double began = ThreadCpuMs();
        _application.RunFrame();
        const double cpuMs = ThreadCpuMs() - began;
        _counters.Allocations += Tools::AllocationCount() - allocations;
        _counters.FrameCpuMs.push_back(static_cast<float>(cpuMs));
    }
}

void Driver::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // For 3 frames the condition is asked up to 4 times, the last time after the final frame. For
    // 0 seconds it is asked once and nothing runs.
    for (int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left == 0)
            return false;
        RunFrames();
    }
    return true;
}

void Driver::Press(glm::vec2 position) {
    _pointer = position;
    _platform.Post(PointerEvent{PointerEvent::Kind::Press, _pointer});
    RunFrames();
}

void Driver::Move(glm::vec2 position) {
    _pointer = position;
    _platform.Post(PointerEvent{PointerEvent::Kind::Move, _pointer});
    RunFrames();
}

void Driver::Release() {
    // Lifts at the place of the last press or move.
    _platform.Post(PointerEvent{PointerEvent::Kind::Release, _pointer});
    RunFrames();
}

void Driver::Tap(glm::vec2 position) {
    Press(position);
    Release();
}

void Driver::HitKey(Engine::Key key) {
    for (const bool down : {true, false}) {
        _platform.PostKey(key, down);
        RunFrames();
    }
}

glm::vec2 Driver::FlipY(glm::vec2 position) {
    return {position.x, static_cast<float>(_platform.GetDisplay().Size().y) - position.y};
}

Engine::Json Driver::ScriptRect(const Engine::Rect& rect) {
    using Engine::RoundToInt;
    // A script's y is that of the top edge, which is Max.y here: on a screen 960 high, 900 becomes
    // 60.
    const glm::vec2 topLeft = FlipY({rect.Min.x, rect.Max.y});
    return {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

Counters Driver::TakeCounters() {
    // Read and cleared in one step, so an error logged meanwhile is counted either now or next
    // time, and not lost.
    _counters.Errors = _errors.Count.exchange(0);
    return std::exchange(_counters, {});
}

} // namespace Playtest
