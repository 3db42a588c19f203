/*
 * Gives screens their shared closing, double tap filter and field linking.
 */
#include "kit/ui/UIBase.h"

#include "engine/core/Describe.h"
#include "engine/ui/UiInput.h"
#include "kit/ui/UIManager.h"

ENGINE_DESCRIBE(Mox::UI::UIBase, Engine::UiComponent) {}

namespace Mox::UI {

using namespace Engine;

// Passing false asks the manager to pool the instance, not destroy it.
void UIBase::Remove() {
    if (const auto manager = UIManager::Instance())
        manager->Remove(this, false);
}

// If a popup's closing tap was pressed in frame 100 and the popup went in frame 130, a second tap
// following a release in frame 105 is refused. One following a release in frame 131 is taken. The
// previous release is read only after IsSecondTap holds.
bool UIBase::TakesPress(const UiEvent& press) const {
    const std::optional<UiEvent::Release>& previous = press.PreviousRelease;
    return !(_uncoveredBy && press.IsSecondTap() && previous->PressFrame >= _uncoveredBy->FirstPressFrame &&
             previous->Frame <= _uncoveredBy->LastReleaseFrame);
}

std::optional<std::int64_t> UIBase::TapBeingHeard() {
    if (const UiEvent* press = Service<UiInput>().Delivering())
        return press->PressFrame;
    return std::nullopt;
}

CanvasGroup& UIBase::CG() {
    if (!_CG)
        _CG = GetNode().GetOrAdd<CanvasGroup>();
    return *_CG;
}

// A candidate with the right name that the link does not accept is passed over for the next. With
// no match the field keeps its value.
void UIBase::AutoLink() {
    const std::vector<Component*> candidates = GetNode().FindAllBelow<Component>(Inactive::Include);
    for (const Field& field : GetType().Fields()) {
        const auto* link = field.ValueType().As<Shape::Link>();
        if (!link || !field.Name.starts_with('_'))
            continue;
        field.Edit(GetType().InstanceOf(*this), [&](void* value) {
            for (Component* candidate : candidates) {
                if (candidate->GetNode().Name() == field.Name && link->Set(value, candidate))
                    return;
            }
        });
    }
}

}
