/*
 * Runs the engine in an SDL window, feeding system events to Input and pacing the frames.
 * PollEvents keeps window events for itself, as focus and pause changes, and hands the rest to the
 * InputReader. WaitForFrame sleeps by the engine's own timer, with ShortestFrame choosing the
 * interval from the pause state, the wanted rate and the screen's rate.
 */
#include "engine/platform/desktop/DesktopPlatform.h"

#include "engine/async/Time.h"
#include "engine/core/Bytes.h"
#include "engine/platform/desktop/MixerSpeaker.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

// The members are built in the order the class declares them. The window comes first and so is
// destroyed last, which keeps its SDL_Quit behind the closing of the speaker. The clock precedes
// the notifications that are given it.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : Platform(options.DataFolderPath), _window(options.Title), _inputReader(_window, options.FunctionKeys),
      _speaker(OpenSpeaker()), _device(StoredDeviceId(ToHex(SecureRandomBytes(16))), options.SystemLanguage),
      _notifications(SystemPreferences(), _clock, [title = options.Title](const Notification& due) {
          // The "--" ends the options, so a title or text that starts with a dash is still shown
          // as text.
          Launch({"notify-send", "--app-name", title, "--", due.Title.empty() ? title : due.Title, due.Text});
      }) {}

void DesktopPlatform::PollEvents(Input& input) {
    _inputReader.FollowTextInput(input);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            RequestQuit();
        if (event.type != SDL_WINDOWEVENT) {
            _inputReader.Read(event, input);
            continue;
        }
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            break;
        default:
            break;
        }
    }
}

double DesktopPlatform::ShortestFrame() const {
    constexpr int PausedRate = 20;
    constexpr int UsualRate = 60;
    if (IsPaused())
        return 1.0 / PausedRate;
    const int target = Time::TargetFrameRate();
    // With a synchronised 60 Hz screen and a target of 60, the timer asks for 0.98 / 61, about
    // 16.1 ms, which is over before the screen's 16.7 ms. A target of 30 is well below the
    // screen's rate, so there the timer leads with 1 / 30.
    const std::optional<int> screen = _window.SyncRate();
    // Two pacers at one rate would beat against each other, so the screen leads and the timer only stands by.
    if (screen && (target <= 0 || target >= *screen - 1))
        return 0.98 / (*screen + 1);
    return 1.0 / (target > 0 ? target : UsualRate);
}

float DesktopPlatform::WaitForFrame() {
    // The due time grows from the last due time and not from now, so a sleep that overruns
    // shortens the next one. A frame that is already late starts the count afresh, or a long stall
    // would be followed by a burst of frames without any wait.
    _frameDue += ShortestFrame();
    if (const double now = _clock.SecondsSinceStart(); now < _frameDue)
        std::this_thread::sleep_for(std::chrono::duration<double>(_frameDue - now));
    else
        _frameDue = now;
    const double began = _clock.SecondsSinceStart();
    // The time between the starts of two frames, sleep included. The first call measures from the
    // clock's zero.
    return static_cast<float>(began - std::exchange(_frameBegan, began));
}

Reachability DesktopPlatform::SystemReachability() {
    // The game asks every frame, and the answer costs several system calls.
    if (const double now = _clock.SecondsSinceStart(); now >= _linkCheckDue) {
        _hasLink = HasNetworkLink();
        _linkCheckDue = now + 1;
    }
    return _hasLink ? Reachability::LocalNetwork : Reachability::None;
}

void DesktopPlatform::ShowFailure(const std::string& title, const std::string& reason) {
    std::ignore = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), reason.c_str(), nullptr);
}

} // namespace Engine
