#pragma once

#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Speaker.h"
#include "engine/platform/headless/OffscreenDisplay.h"
#include "engine/platform/headless/VirtualClock.h"

#include <functional>
#include <mutex>
#include <random>
#include <vector>

namespace Engine {

struct HeadlessOptions {
    std::string DataFolderPath;
    uint64_t Seed = 1;
    Timestamp Now{DateTime(2027, 1, 4, 12), TimeSpan::FromHours(9)};
    Language SystemLanguage = Language::English;
    glm::ivec2 ScreenSize{540, 960};
    // Virtual time stands still while a transfer is in flight or the thread pool is busy, so that runs repeat exactly.
    // When off, frames go on meanwhile: in real time, during a transfer.
    bool WaitForTransfers = true;
    // Every frame is drawn, as on a window, rather than only on request.
    bool DrawsEveryFrame = false;
};

// Keeps what a real device would have shown.
class HeadlessDevice final : public Device {
public:
    std::string Id() const override { return _id; }
    std::string Model() const override { return "Headless"; }
    std::string OperatingSystem() const override { return "Headless"; }
    Language SystemLanguage() const override { return _language; }
    uint64_t NewSeed() override;
    std::string ClipboardText() const override { return _clipboard; }
    void SetClipboardText(std::string_view text) override { _clipboard = text; }
    Task<bool> OpenUrl(std::string url) override;

    std::vector<std::string> OpenedUrls;
    // Without one, every link fails to open.
    bool HasUrlOpener = true;
    std::vector<Notification> ShownNotifications;

private:
    friend class HeadlessPlatform;

    std::string _id;
    Language _language = Language::English;
    std::string _clipboard;
    std::mutex _seedMutex;
    std::mt19937_64 _seeds;
};

// The platform of tests and tools: a real data folder and real HTTP, but a virtual clock and scripted input. The same
// options, data folder and script give the same run.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options);

    OffscreenDisplay& GetDisplay() override { return _display; }
    const VirtualClock& GetClock() const override { return _clock; }
    VirtualClock& GetClock() { return _clock; }
    HeadlessDevice& GetDevice() override { return _device; }
    Speaker& GetSpeaker() override { return _speaker; }
    Notifications& GetNotifications() override { return _notifications; }

    // The next frame sees these.
    void Post(PointerEvent event);
    void Post(TextEvent event);
    void PostKey(Key key, bool down);
    void PostWheel(glm::vec2 notches);

    using Platform::SetFocus;
    using Platform::SetPaused;
    void SetWaitForTransfers(bool wait) { _waitForTransfers = wait; }

    void PollEvents(Input& input) override;
    float WaitForFrame() override;

private:
    Reachability SystemReachability() override { return Reachability::LocalNetwork; }

    OffscreenDisplay _display;
    VirtualClock _clock;
    HeadlessDevice _device;
    Speaker _speaker;
    Notifications _notifications;
    std::vector<std::function<void(Input&)>> _posted;
    bool _waitForTransfers;
};

} // namespace Engine
