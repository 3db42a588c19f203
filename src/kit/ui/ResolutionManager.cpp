#include "kit/ui/ResolutionManager.h"

#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiSystem.h"

namespace Mox::UI {

using namespace Engine;

Rect ResolutionManager::SafeAreaInPixels() {
    const Display& display = Service<Platform>().GetDisplay();
    const ScreenInsets insets = display.SafeInsets();
    return {glm::vec2(insets.Left, insets.Bottom), glm::vec2(display.Size() - glm::ivec2(insets.Right, insets.Top))};
}

Rect ResolutionManager::GetSafeArea() {
    const glm::vec2 screen(Service<Platform>().GetDisplay().Size());
    const Rect safe = SafeAreaInPixels();
    return {safe.Min / screen, safe.Max / screen};
}

void ResolutionManager::OnEnable() {
    _beforeDrawing = Service<UiSystem>().BeforeDrawing.Connect([this] { CheckScreenSize(); });
}

void ResolutionManager::CheckScreenSize() {
    const glm::ivec2 size = Service<Platform>().GetDisplay().Size();
    if (size == glm::ivec2(_lastScreenWidth, _lastScreenHeight))
        return;
    _lastScreenWidth = size.x;
    _lastScreenHeight = size.y;
    OnResolution();
}

}
