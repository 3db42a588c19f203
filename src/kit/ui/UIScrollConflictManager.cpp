/*
 * Lets a scroll view nested in another pass a drag to the outer one when the movement runs mainly
 * along the outer axis. OnBeginDrag decides once per drag and records it in scrollOther, which
 * OnDrag and OnEndDrag follow. While the outer view has the drag, the inner ScrollView is
 * disabled, and TakeBackScrolling enables it again. The outer handlers must have been collected
 * before that, by OnStart or SetParentScrollRect.
 */
#include "kit/ui/UIScrollConflictManager.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(UI::Component::UIScrollConflictManager, Engine::Component) {
    ENGINE_FIELDS(ParentScrollRect, ScrollOtherRatio, ParentScrollSnap);
}

namespace UI::Component {

using namespace Engine;

namespace {

template <class Listener>
void Collect(const Node& node, std::vector<Ref<Listener>>& handlers) {
    const std::vector<Listener*> found = node.GetAll<Listener>();
    handlers.assign(found.begin(), found.end());
}

}

void UIScrollConflictManager::OnCreate() {
    if (ParentScrollRect)
        InitialiseConflictManager();
}

void UIScrollConflictManager::OnStart() {
    if (ParentScrollRect)
        AssignScrollRectHandlers();
}

// A null parent stops later drags from being handed over; one already handed over still runs to
// its end.
void UIScrollConflictManager::SetParentScrollRect(Ref<ScrollView> parentScrollRect) {
    ParentScrollRect = parentScrollRect;
    if (!ParentScrollRect)
        return;
    InitialiseConflictManager();
    AssignScrollRectHandlers();
}

void UIScrollConflictManager::InitialiseConflictManager() {
    _myScrollRect = GetNode().Get<ScrollView>();
    // The outer view is expected to scroll across the inner one, so a vertical inner view looks
    // for horizontal movement. This node must hold a ScrollView. A mismatch is logged and setup
    // goes on.
    scrollOtherHorizontally = _myScrollRect->Vertical;
    if (scrollOtherHorizontally) {
        if (_myScrollRect->Horizontal)
            Log::Error(
                "You have added the SecondScrollRect to a scroll view that already has both directions selected");
        if (!ParentScrollRect->Horizontal)
            Log::Error("The other scroll rect does not support scrolling horizontally");
    } else if (!ParentScrollRect->Vertical) {
        Log::Error("The other scroll rect does not support scrolling vertically");
    }
    // A PagedScroll that is already set takes precedence over one on the outer view's node.
    if (!ParentScrollSnap)
        ParentScrollSnap = ParentScrollRect->GetNode().Get<PagedScroll>();
}

void UIScrollConflictManager::AssignScrollRectHandlers() {
    const Node& outer = ParentScrollRect->GetNode();
    Collect(outer, _beginDragHandlers);
    Collect(outer, _dragHandlers);
    Collect(outer, _endDragHandlers);
}

// The member pointer selects the event, so begin, drag and end share this loop.
template <class Listener>
void UIScrollConflictManager::HandOver(const Handlers<Listener>& handlers, void (Listener::*handle)(const UiEvent&),
                                       const UiEvent& event) {
    for (const Ref<Listener>& handler : handlers) {
        if (handler)
            (*handler.*handle)(event);
        if (ParentScrollSnap)
            (*ParentScrollSnap.*handle)(event);
    }
}

void UIScrollConflictManager::OnBeginDrag(const UiEvent& event) {
    if (!ParentScrollRect || !_myScrollRect)
        return;
    const glm::vec2 moved = glm::abs(event.Position - event.PressPosition);
    const int outerAxis = scrollOtherHorizontally ? 0 : 1;
    // With an inner vertical view and a ratio of 0.5, a move of (30, 40) is handed over as 30
    // exceeds 20, while (15, 40) stays with the inner view. A tie stays too.
    if (moved[outerAxis] <= moved[1 - outerAxis] * ScrollOtherRatio)
        return;
    scrollOther = true;
    _myScrollRect->SetEnabled(false);
    HandOver(_beginDragHandlers, &IBeginDragListener::OnBeginDrag, event);
}

void UIScrollConflictManager::OnDrag(const UiEvent& event) {
    if (scrollOther)
        HandOver(_dragHandlers, &IDragListener::OnDrag, event);
}

void UIScrollConflictManager::OnEndDrag(const UiEvent& event) {
    if (!scrollOther)
        return;
    // Done before the outer handlers run, so they find the inner view enabled and the drag already
    // closed here.
    TakeBackScrolling();
    HandOver(_endDragHandlers, &IEndDragListener::OnEndDrag, event);
}

void UIScrollConflictManager::TakeBackScrolling() {
    // The exchange makes repeated calls harmless, and a view disabled for some other reason is not
    // enabled unless a drag had been handed over.
    if (std::exchange(scrollOther, false) && _myScrollRect)
        _myScrollRect->SetEnabled(true);
}

}
