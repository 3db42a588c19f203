/*
 * Cuts holes in a dimming mask and passes taps on them to callbacks. UIFocus keeps one FocusUnit
 * per id and looks up the callback for a tap under the same id. A unit keeps a function that
 * places it, run at once and again in each late frame, so that the hole stays over what it shows.
 * Placing a hole anew turns its taps off, so its callback has to be set after the focus, not
 * before.
 */
#include "game/tutorial/UIFocus.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "kit/assets/AssetService.h"
#include "kit/common/EngineExtension.h"

namespace Game::Tutorial {

ENGINE_DESCRIBE(Game::Tutorial::FocusUnit, Engine::Component) {
    ENGINE_FIELDS(Focus, FocusImage);
    ENGINE_METHODS(OnClickFocus);
}

ENGINE_DESCRIBE(Game::Tutorial::UIFocus, Engine::Component) {
    ENGINE_FIELDS(MaskBG, FocusUnitRef);
}

void FocusUnit::Init(int id, IClickListener& listener) {
    _id = id;
    _listener = listener;
}

void FocusUnit::SetFocus(float x, float y, float w, float h) {
    SetFocus([point = glm::vec3(x, y, 0)] { return point; }, w, h);
}

void FocusUnit::SetFocus(std::function<glm::vec3()> where, float w, float h) {
    SetRaycast(false);
    Focus->SetSizeDelta({w, h});
    // Only the position is renewed each frame; the size is set once, above.
    _place = [this, where = std::move(where)] { Focus->GetNode().SetWorldPosition(where()); };
    _place();
}

void FocusUnit::SetFocus(const Engine::UiRect& sRect, glm::vec2 offset, glm::vec2 size) {
    SetRaycast(false);
    _place = [this, source = Engine::Ref(sRect), offset, size] {
        // A source that has gone leaves the hole where it was last.
        if (!source)
            return;
        AdjustRect(*source, *Focus, size);
        Engine::Node& hole = Focus->GetNode();
        // AdjustRect has just put the hole right on the source, so the offset is added to a fresh
        // position and does not pile up from frame to frame.
        hole.SetWorldPosition({glm::vec2(hole.WorldPosition()) + offset, 0});
    };
    _place();
}

void FocusUnit::OnLateFrame() {
    if (_place)
        _place();
}

void FocusUnit::AdjustRect(const Engine::UiRect& source, Engine::UiRect& target, glm::vec2 forceSize) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = source.WorldCorners();
    // Opposite corners are taken into the target's own space, so the source is measured in the
    // target's units. Corners that land at (-50, -20) and (50, 20) fit 100 by 40, and a forceSize
    // of (0, 60) turns that into 100 by 60.
    const glm::vec2 fitted = target.WorldToLocal(topRight) - target.WorldToLocal(bottomLeft);
    target.SetPivot(source.Pivot());
    target.GetNode().SetWorldPosition(source.GetNode().WorldPosition());
    target.SetSizeDelta({forceSize.x == 0 ? fitted.x : forceSize.x, forceSize.y == 0 ? fitted.y : forceSize.y});
}

bool FocusUnit::CanClick() const {
    // One length that is not 0 is enough: 0 by 50 passes.
    if (Focus->SizeDelta() != glm::vec2(0))
        return true;
    Engine::Log::Error("focus.sizeDelta.x == 0 && focus.sizeDelta.y == 0 ({0})", _id);
    return false;
}

void FocusUnit::OnClickFocus() {
    if (_listener)
        _listener->OnClick(_id);
}

Engine::Ref<FocusUnit> UIFocus::GetOrCreate(int id) {
    // A reference into the map, so that assigning to it below stores the new unit. A unit that has
    // been destroyed is made anew under its old id.
    Engine::Ref<FocusUnit>& unit = _focusUnitContainer[id];
    if (unit)
        return unit;
    unit = Ostrel::AssetService::Instantiate<FocusUnit>(FocusUnitRef, &GetNode());
    if (unit) {
        unit->Init(id, *this);
        // Without a size, TrySetCallback refuses the hole until it has been focused.
        unit->SetFocus(0, 0, 0, 0);
        MaskBG->GetNode().MoveToLast();
    }
    return unit;
}

Engine::Ref<FocusUnit> UIFocus::Show(int key) {
    const Engine::Ref<FocusUnit> unit = GetOrCreate(key);
    if (unit)
        MaskBG->GetNode().SetActive(true);
    return unit;
}

bool UIFocus::TryFocus(int key, std::function<glm::vec3()> where, float w, float h) {
    const Engine::Ref<FocusUnit> unit = Show(key);
    if (unit)
        unit->SetFocus(std::move(where), w, h);
    return static_cast<bool>(unit);
}

bool UIFocus::TryFocus(int key, const Engine::UiRect& rect, float x, float y, float w, float h) {
    const Engine::Ref<FocusUnit> unit = Show(key);
    if (unit)
        unit->SetFocus(rect, {x, y}, {w, h});
    return static_cast<bool>(unit);
}

bool UIFocus::TrySetCallback(int key, std::function<void()> callback) {
    const Engine::Ref<FocusUnit> unit = GetOrCreate(key);
    if (!unit || !unit->CanClick())
        return false;
    unit->SetRaycast(true);
    _callbackContainer[key] = std::move(callback);
    return true;
}

void UIFocus::OnClick(int id) {
    // A copy, which the callback cannot pull from under itself.
    if (const std::function<void()> callback = _callbackContainer[id])
        callback();
}

void UIFocus::ClearFocus() {
    MaskBG->GetNode().SetActive(false);
    for (const auto& [id, unit] : _focusUnitContainer) {
        if (unit)
            unit->Hold();
    }
}

void UIFocus::Reset() {
    // The map is emptied first, so ClearFocus below finds no unit to hold and just hides the mask.
    for (const auto& [id, unit] : std::exchange(_focusUnitContainer, {})) {
        if (unit)
            EngineExtension::DettachAndDestory(unit->GetNode());
    }
    _callbackContainer.clear();
    ClearFocus();
}

}
