/*
 * Measures what the insets leave uncovered and signals when the display frame's size changes. The
 * check runs on enabling and at each ScreenChanged, and a size equal to the last one seen ends it.
 */
#include "kit/ui/ResolutionManager.h"

#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace Mox::UI {

using namespace Engine;

Rect ResolutionManager::SafeAreaInPixels() {
    const Display& display = Service<Platform>().GetDisplay();
    const ScreenInsets insets = display.SafeInsets();
    // Y grows upward here, so the bottom inset raises Min and the top inset lowers Max.
    const Rect uncovered{glm::vec2(insets.Left, insets.Bottom),
                         glm::vec2(display.Size() - glm::ivec2(insets.Right, insets.Top))};
    return uncovered.Intersection(display.Frame());
}

Rect ResolutionManager::GetSafeArea() {
    const Rect frame = Service<Platform>().GetDisplay().Frame();
    const Rect safe = SafeAreaInPixels();
    // At least 1, so an empty frame does not divide by zero. A 1000 x 2000 frame filling the
    // display, with a top inset of 100, gives y from 0 to 0.95.
    const glm::vec2 size = glm::max(frame.Size(), 1.0f);
    return {(safe.Min - frame.Min) / size, (safe.Max - frame.Min) / size};
}

Connection ResolutionManager::FollowScreenSize(std::function<void()> refit) {
    const auto resolution = Instance();
    return resolution ? resolution->ScreenSizeChangedCallback.Connect(std::move(refit)) : Connection();
}

void ResolutionManager::OnEnable() {
    _screenChange = Service<UiSystem>().ScreenChanged.Connect([this] { CheckScreenSize(); });
    // The engine may have seen the screen's size before there was an instance.
    CheckScreenSize();
}

void ResolutionManager::CheckScreenSize() {
    const glm::ivec2 size = Service<Platform>().GetDisplay().Frame().Size();
    if (size == glm::ivec2(_lastScreenWidth, _lastScreenHeight))
        return;
    // Stored before the signal, so a listener that reads ScreenWidth gets the new size.
    _lastScreenWidth = size.x;
    _lastScreenHeight = size.y;
    OnResolution();
}

}
