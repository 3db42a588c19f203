/*
 * Runs the engine without a window, on posted input and a clock that moves one frame at a time.
 * Posted events wait in a queue until PollEvents plays them in order, and WaitForFrame lets
 * background work finish, if asked to, before it advances the clock. Links and notifications are
 * recorded on the device instead of being shown.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/async/ThreadPool.h"
#include "engine/core/Bytes.h"

#include <fmt/format.h>

namespace Engine {

// Each draw changes the generator's state, so two threads must not draw at once.
uint64_t HeadlessDevice::NewSeed() {
    const std::scoped_lock lock(_seedMutex);
    return _seeds();
}

// Completes at once. A refused link is not recorded.
Task<bool> HeadlessDevice::OpenUrl(std::string url) {
    if (!IsAbsoluteUri(url) || !HasUrlOpener)
        return Task<bool>::Completed(false);
    OpenedUrls.push_back(std::move(url));
    return Task<bool>::Completed(true);
}

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : Platform(options.DataFolderPath), _display(options.ScreenSize, options.DrawsEveryFrame), _clock(options.Now),
      _notifications(SystemPreferences(), _clock,
                     [this](const Notification& due) { _device.ShownNotifications.push_back(due); }),
      _waitForTransfers(options.WaitForTransfers) {
    // A second run on one data folder must not hand out the first run's UUIDs again.
    const int32_t run = SystemPreferences().Get<int32_t>("HeadlessRuns");
    SystemPreferences().Set("HeadlessRuns", run + 1);
    // seed_seq keeps only 32 bits of each value, so the upper half of the seed is passed
    // separately.
    std::seed_seq seed{options.Seed, options.Seed >> 32, static_cast<uint64_t>(run)};
    _device._seeds.seed(seed);
    _device._language = options.SystemLanguage;
    // Made from the seed without the run number, unlike the generator's seed.
    _device._id = StoredDeviceId(ToHex(Sha256(fmt::format("device {}", options.Seed)).substr(0, 16)));
}

void HeadlessPlatform::Post(PointerEvent event) {
    _posted.emplace_back([event](Input& input) { input.Feed(event); });
}

void HeadlessPlatform::Post(TextEvent event) {
    _posted.emplace_back([event = std::move(event)](Input& input) { input.Feed(event); });
}

void HeadlessPlatform::PostKey(Key key, bool down) {
    _posted.emplace_back([key, down](Input& input) { input.FeedKey(key, down); });
}

void HeadlessPlatform::PostWheel(glm::vec2 notches) {
    _posted.emplace_back([notches](Input& input) { input.FeedWheel(notches); });
}

void HeadlessPlatform::PollEvents(Input& input) {
    // While paused the queue is kept, and its events arrive at the first poll after resuming.
    if (IsPaused())
        return;
    for (const auto& feed : _posted)
        feed(input);
    _posted.clear();
}

float HeadlessPlatform::WaitForFrame() {
    constexpr float FrameSeconds = 1.0f / VirtualClock::FramesPerSecond;
    // The pool is drained first, as its tasks may start transfers that the loop below then waits
    // for.
    if (ThreadPool* pool = FindService<ThreadPool>(); pool && _waitForTransfers)
        pool->Drain();
    // Every transfer ends, if only by its time-out.
    while (!GetHttp().WaitUntilIdle(FrameSeconds) && _waitForTransfers) {
    }
    // Reached only after the waiting, so virtual time does not show how long the work took. The
    // frame's length is 1/60 s whatever the real time.
    _clock.AdvanceFrame();
    return FrameSeconds;
}

} // namespace Engine
