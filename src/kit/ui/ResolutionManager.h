#pragma once

#include "kit/common/SingletonMono.h"

namespace Mox::UI {

// Notices that the screen has changed size, at the start of the frame (UiSystem::ScreenChanged).
class ResolutionManager final : public Common::SingletonMono<ResolutionManager> {
public:
    static void InitializeOnLoad() { Instance(); }

    // Of the display's frame, in pixels; 0 until the first check.
    static int ScreenWidth() { return IsValidInstance() ? Instance()->_lastScreenWidth : 0; }
    static int ScreenHeight() { return IsValidInstance() ? Instance()->_lastScreenHeight : 0; }
    // What no notch or system bar covers of the display's frame, in pixels of the screen and as fractions of the frame.
    static Engine::Rect SafeAreaInPixels();
    static Engine::Rect GetSafeArea();

    Engine::Signal<> ScreenSizeChangedCallback;
    // Connects to ScreenSizeChangedCallback; nothing when there is no instance.
    static Engine::Connection FollowScreenSize(std::function<void()> refit);

private:
    void OnEnable() override;
    void OnDisable() override { _screenChange.Disconnect(); }
    void CheckScreenSize();
    void OnResolution() { ScreenSizeChangedCallback.Emit(); }

    int _lastScreenWidth = 0;
    int _lastScreenHeight = 0;
    Engine::Connection _screenChange;
};

}
