/*
 * Scrolls by writing the content's anchored position, with Range giving its limits on both axes.
 * OnBeginDrag records the grip and OnDrag follows the pointer, while OnLateFrame tracks the speed.
 * After release, Coast spends that speed and brings the content back from beyond an edge. The
 * wheel and the normalized setters move the content directly and clear the speed, so no old fling
 * carries on. OnLateFrame compares position and range with the last ones to decide whether to
 * raise ValueChanged.
 */
#include "engine/ui/ScrollView.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"

namespace Engine {
namespace {

// Per second.
constexpr float ReturnRate = 14.0f;
// Slows a fling past an elastic edge: a frame of 1/60 s leaves about 61% of its speed.
constexpr float OvershootBraking = 30.0f;
// The measured speed is blended in by this times the frame's length, about 42% at 1/60 s, which
// evens out jerky pointer movement.
constexpr float VelocityTracking = 25.0f;
constexpr float RestSpeed = 5.0f;

// The further it is pulled the less it follows, and never further than the view is long.
float RubberBand(float pull, float viewLength) {
    // For a view of 400, a pull of 100 shows as about 48 and one of 1000 as about 232. The
    // absolute value in the divisor lets the result keep the pull's sign.
    constexpr float Give = 0.55f;
    return viewLength > 0.0f ? pull * Give / (std::abs(pull) * Give / viewLength + 1.0f) : 0.0f;
}

}

ENGINE_DESCRIBE(Engine::ScrollView, UiComponent) {
    ENGINE_FIELDS(Content, Viewport, Horizontal, Vertical, Edges, Inertia, SpeedKept, WheelStep);
    ENGINE_PROPERTY(NormalizedPosition).IsStored = false;
}

// The highest position brings the lower edges of content and view together, the lowest their upper
// edges. With a view from 0 to 300 and content from 0 to 1000 at position 50, the range is -650 to
// 50. Smaller content has a single position: 200 spare and a middle pivot shift it by 100. Moving
// the content does not change the range, as position and bounds move together.
Rect ScrollView::Range() const {
    const Rect view = GetViewport().LocalRect();
    const Rect content = BoundsOf(*Content);
    const glm::vec2 position = Content->AnchoredPosition();
    const glm::vec2 spare = glm::max(view.Size() - content.Size(), 0.0f);
    const glm::vec2 highest = position + view.Min - content.Min + spare * Content->Pivot();
    return {highest - glm::max(content.Size() - view.Size(), 0.0f), highest};
}

// Not through world space, which is lost while a popup is scaled to nothing.
Rect ScrollView::BoundsOf(const UiRect& rect) const {
    Rect bounds = rect.LocalRect();
    // Stops before applying the viewport's own transform, which leaves the box in the viewport's
    // space.
    for (const Node* node = &rect.GetNode(); node && node != &GetViewport().GetNode(); node = node->Parent())
        bounds = Affine::Compose(node->Position(), node->Rotation(), node->Scale()).Bounds(bounds);
    return bounds;
}

glm::vec2 ScrollView::NormalizedPosition() const {
    if (!Content)
        return {};
    const Rect range = Range();
    // These stand for an axis with nothing to scroll, where the division would be by almost zero:
    // left and top.
    glm::vec2 shares{0.0f, 1.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (range.Size()[axis] > 0.01f)
            shares[axis] = (range.Max[axis] - Content->AnchoredPosition()[axis]) / range.Size()[axis];
    }
    return shares;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    SetPosition(0, position.x);
    SetPosition(1, position.y);
}

void ScrollView::SetHorizontalPosition(float position) {
    SetPosition(0, position);
}

void ScrollView::SetVerticalPosition(float position) {
    SetPosition(1, position);
}

void ScrollView::SetPosition(int axis, float share) {
    if (!Content || !IsCreated())
        return;
    const Rect range = Range();
    glm::vec2 position = Content->AnchoredPosition();
    // Position falls as the share rises: in a range of -650 to 50, a share of 0.5 gives -300. A
    // share outside 0 to 1 is not clamped and lands beyond the edge.
    position[axis] = LerpUnclamped(range.Max[axis], range.Min[axis], share);
    Content->SetAnchoredPosition(position);
    Velocity[axis] = 0.0f;
}

glm::vec2 ScrollView::PointerInView(glm::vec2 screenPoint) const {
    return GetViewport().WorldToLocal(ScreenToWorld(screenPoint));
}

void ScrollView::OnBeginDrag(const UiEvent& event) {
    if (!Content || !IsLive())
        return;
    _dragging = true;
    // Keeping the first offset stops the content from jumping to the pointer. It is measured in
    // the viewport, which does not move with the content.
    _grip = Content->AnchoredPosition() - PointerInView(event.Position);
}

void ScrollView::OnDrag(const UiEvent& event) {
    if (!_dragging || !Content)
        return;
    const Rect range = Range();
    const glm::vec2 wanted = PointerInView(event.Position) + _grip;
    glm::vec2 position = Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis))
            continue;
        position[axis] =
            Edges == ScrollEdges::Unrestricted ? wanted[axis] : Clamp(wanted[axis], range.Min[axis], range.Max[axis]);
        // The position is already clamped, so the difference is just the part pulled past the
        // edge, and 0 inside.
        if (Edges == ScrollEdges::Elastic)
            position[axis] += RubberBand(wanted[axis] - position[axis], GetViewport().Size()[axis]);
    }
    Content->SetAnchoredPosition(position);
}

void ScrollView::OnScroll(const UiEvent& event) {
    Node* outer = FindListener<IScrollListener>(GetNode().Parent());
    // A sideways view with no scroll listener above it keeps the wheel and turns it sideways
    // below.
    if (!Content || WheelStep == 0.0f || (!Vertical && outer))
        return SendUiEvent(outer, &IScrollListener::OnScroll, event);

    glm::vec2 step = -event.Delta * WheelStep;
    // A Delta of (0, -1) with WheelStep 90 gives (0, 90), which becomes (-90, 0): the content
    // moves left where a vertical view's would move up.
    if (!Vertical)
        step = {step.x - step.y, 0.0f};
    if (!Horizontal)
        step.x = 0.0f;
    const Rect range = Range();
    glm::vec2 position = Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without a step is left alone, so that an elastic overshoot there is not cut off.
        if (step[axis] != 0.0f)
            position[axis] = Clamp(position[axis] + step[axis], range.Min[axis], range.Max[axis]);
    }
    StopMovement();
    Content->SetAnchoredPosition(position);
}

void ScrollView::OnLateFrame() {
    if (!Content)
        return;
    const float deltaTime = Time::UnscaledDelta();
    if (!_dragging)
        Coast(deltaTime);
    else if (deltaTime > 0.0f)
        Velocity =
            Lerp(Velocity, (Content->AnchoredPosition() - _lastPosition) / deltaTime, VelocityTracking * deltaTime);

    const glm::vec2 position = Content->AnchoredPosition();
    const Rect range = Range();
    if (position != _lastPosition || range != _lastRange) {
        _lastPosition = position;
        _lastRange = range;
        ValueChanged.Emit(NormalizedPosition());
    }
}

void ScrollView::Coast(float deltaTime) {
    const Rect range = Range();
    glm::vec2 position = Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Velocity[axis];
        // The power of the frame time makes the loss the same at any frame rate: 0.135 is left
        // after one second, about 97% after 1/60 s.
        speed *= std::pow(Clamp01(SpeedKept), deltaTime);
        if (!Scrolls(axis) || !Inertia || std::abs(speed) < RestSpeed)
            speed = 0.0f;
        position[axis] += speed * deltaTime;

        const float inside = Clamp(position[axis], range.Min[axis], range.Max[axis]);
        const float beyond = position[axis] - inside;
        if (!Scrolls(axis) || Edges == ScrollEdges::Unrestricted || std::abs(beyond) < 0.01f)
            continue;
        // An elastic overshoot shrinks by decay, 40 to about 32 in 1/60 s, until it is within 0.25
        // and snaps to the edge. Clamped edges snap at once. Either snap also ends the speed.
        const bool springs = Edges == ScrollEdges::Elastic && std::abs(beyond) > 0.25f;
        position[axis] = inside + (springs ? beyond * std::exp(-ReturnRate * deltaTime) : 0.0f);
        speed *= springs ? std::exp(-OvershootBraking * deltaTime) : 0.0f;
    }
    Content->SetAnchoredPosition(position);
}

// Ends the drag as well, so that a view enabled again does not go on following the pointer.
void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

}
