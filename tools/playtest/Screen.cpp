/*
 * Answers where interface parts are on the screen, whether they can be seen, and what a button
 * calls.
 */
#include "playtest/Screen.h"

#include "engine/async/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Masks.h"
#include "engine/ui/UiSystem.h"

namespace Playtest {

using namespace Engine;

bool IsSeen(const UiComponent& component) {
    const Canvas* canvas = component.GetCanvas();
    // Without a live component, a canvas and its camera there is no rectangle to judge.
    if (!component.IsLive() || !canvas || !canvas->GetCamera())
        return false;
    Rect seen = component.GetRect().WorldBounds().Intersection(canvas->GetCamera()->WorldRect());
    // The walk begins at the component's own node, so its own group, canvas and mask count as
    // well. Alphas are not multiplied: a single live group at 0 hides it. Masks add up: a part
    // spanning 0 to 10 under a mask from 8 to 20 keeps 8 to 10, and a further mask from 0 to 5
    // leaves nothing.
    for (const Node* node = &component.GetNode(); node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        const auto* own = node->Get<Canvas>();
        if ((group && group->IsLive() && group->Alpha <= 0.0f) || (own && !own->IsLive()))
            return false;
        if (const auto* mask = node->Get<ClipMask>(); mask && mask->IsLive())
            seen = seen.Intersection(mask->GetRect().WorldBounds());
    }
    return !seen.IsEmpty();
}

Rect ScreenRectOf(const UiComponent& component) {
    return component.GetCanvas()->ScreenRect(component.GetRect());
}

glm::vec2 ScreenCenterOf(Node& node) {
    // Brings the layout up to date before any rectangle is read.
    Service<UiSystem>().Refresh();
    const auto* canvas = node.FindAbove<Canvas>();
    if (const auto* rect = node.Get<UiRect>(); rect && canvas)
        return canvas->ScreenRect(*rect).Center();
    return Ref(Camera::Main())->WorldToScreen(node.WorldPosition());
}

std::string HandlerOf(const Button& button) {
    if (button.OnClick.IsEmpty())
        return {};
    const std::string& method = button.OnClick.Calls.front().Method;
    // "Shop.Open" gives "Open". Without a dot, npos + 1 wraps to 0 and the whole name stays.
    return method.substr(method.rfind('.') + 1);
}

}
