#pragma once

#include "engine/async/Runtime.h"
#include "engine/core/Signal.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Http.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Preferences.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Input;
class SaveStore;
class Speaker;

// All that the game can know of the world outside: Service<Platform>().
class Platform {
public:
    virtual ~Platform();

    virtual Display& GetDisplay() = 0;
    virtual const Clock& GetClock() const = 0;
    virtual Device& GetDevice() = 0;
    virtual Speaker& GetSpeaker() = 0;
    virtual Notifications& GetNotifications() = 0;
    DataFolder& GetDataFolder() { return _dataFolder; }
    Http& GetHttp() { return _http; }
    Haptics& GetHaptics() { return _haptics; }

    // Stored as they are.
    Preferences& PlainPreferences();
    // Player values. Each carries a keyed check value; one that was edited is set aside and reads as missing.
    Preferences& CheckedPreferences();
    // Credentials, encrypted under a key that only the owner of the data folder can read.
    Preferences& SecretPreferences();

    const SavedGameHealth& GetSavedGameHealth() const;

    Reachability GetReachability();
    // Overrides what the system reports. None also fails every transfer.
    void SetReachability(Reachability reachability);

    bool HasFocus() const { return _focused; }
    bool IsPaused() const { return _paused; }
    // The application quits at the end of the frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    Signal<bool> FocusChanged;
    // No frames run while paused. What the listeners write is saved.
    Signal<bool> PauseChanged;

    // The frame loop's side.
    virtual void PollEvents(Input& input) = 0;
    // Waits until the next frame is due, and answers the seconds since the previous one.
    virtual float WaitForFrame() = 0;
    void CommitSavedData();

protected:
    // Throws PlatformError when the folder cannot be written, or another copy of the game has it.
    explicit Platform(const std::string& dataFolder);

    virtual Reachability SystemReachability() = 0;
    // The platform's own values, saved along with the game's.
    Preferences& SystemPreferences();
    // The id that the data folder already has, or else this one from now on.
    std::string StoredDeviceId(std::string newId);
    void SetFocus(bool focused);
    void SetPaused(bool paused);

private:
    DataFolder _dataFolder;
    std::unique_ptr<SaveStore> _store;
    Http _http;
    Haptics _haptics;
    std::optional<Reachability> _reachability;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
};

} // namespace Engine
