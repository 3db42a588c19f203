#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/Speaker.h"
#include "engine/platform/desktop/DesktopDevice.h"
#include "engine/platform/desktop/InputReader.h"
#include "engine/platform/desktop/Window.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct DesktopOptions {
    std::string Title;
    std::string DataFolderPath;
    // In place of the system's.
    std::optional<Language> SystemLanguage;
    bool FunctionKeys = false;
};

// A window on the player's machine. Minimising it pauses the application; closing it, or a SIGTERM, quits.
class DesktopPlatform final : public Platform {
public:
    explicit DesktopPlatform(const DesktopOptions& options);

    // Why the game cannot start or has stopped, in a box on the desktop, so that a game started from a menu does not
    // end silently. Returns once the player closes it, or at once where there is no desktop.
    static void ShowFailure(const std::string& title, const std::string& reason);

    Window& GetDisplay() override { return _window; }
    const Clock& GetClock() const override { return _clock; }
    Device& GetDevice() override { return _device; }
    Speaker& GetSpeaker() override { return *_speaker; }
    Notifications& GetNotifications() override { return _notifications; }

    void PollEvents(Input& input) override;
    float WaitForFrame() override;

private:
    Reachability SystemReachability() override;
    double ShortestFrame() const;

    Window _window;
    InputReader _inputReader;
    std::unique_ptr<Speaker> _speaker;
    SystemClock _clock;
    DesktopDevice _device;
    Notifications _notifications;
    double _frameBegan = 0;
    double _frameDue = 0;
    double _linkCheckDue = 0;
    bool _hasLink = false;
};

} // namespace Engine
