/*
 * Moves the list's content and follows its drags. A release sets _ScrollEnd, OnLateFrame waits
 * until the content is slow enough, and OnScrollEnd tells the listeners and, with snapping, starts
 * a glide that OnFrame carries to its end. Code that moves the content calls OnValueChanged
 * itself, so that the drawn cells match the new position. Initalize has to come before ReLoadData
 * and MoveIndex, which use the scroll view it finds or adds.
 */
#include "kit/ui/scroll/InfinityScrollView.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"

ENGINE_DESCRIBE(Mox::UI::InfinityScrollView::ScrollContentPadding) {
    ENGINE_FIELDS(StartPadding, EndPadding);
}

ENGINE_DESCRIBE(Mox::UI::InfinityScrollView, Engine::UiComponent) {
    ENGINE_FIELDS(CellPrefix, m_ScrollDirection, m_StartAnchor, m_ColumOrRow, m_padding, m_Prefabs, m_bSetDragAuto,
                  mbSortSilbing, scrollContentPadding, m_ScrollPadding, m_Snapping, _SnappingSearchMinOffset,
                  _SnappingSearchMaxOffset, m_EndScrollMargin, decelerationRate, ScrollEndVelocity, MessageObj);
}

ENGINE_DESCRIBE(Mox::UI::InfinityScrollViewController, Engine::Component) {
    ENGINE_FIELDS(m_DataCount, startSnapIdx);
}

namespace Mox::UI {

using namespace Engine;

void InfinityScrollView::Initalize() {
    _scroll = GetNode().GetOrAdd<Engine::ScrollView>();
    _scrolled = _scroll->ValueChanged.Connect([this](glm::vec2) { OnValueChanged(); });
    PinToStartCorner(Content());
    _scroll->Viewport = GetRect();
    _scroll->Content = Content();
    _scroll->Horizontal = Axis() == 0;
    _scroll->Vertical = Axis() == 1;
    if (!Snaps())
        _scroll->Edges = ScrollEdges::Elastic;
}

UiRect& InfinityScrollView::Content() {
    if (!_content) {
        Node* existing = GetNode().FindPath("Content");
        _content = UiRect::Of(existing ? *existing : Node::Create("Content", &GetNode()));
    }
    return *_content;
}

glm::vec2 InfinityScrollView::GetAnchor() const {
    const bool isRight = m_StartAnchor == eAnchor::UpperRight || m_StartAnchor == eAnchor::LowerRight;
    const bool isUpper = m_StartAnchor == eAnchor::UpperLeft || m_StartAnchor == eAnchor::UpperRight;
    return {isRight ? 1.0f : 0.0f, isUpper ? 1.0f : 0.0f};
}

// With anchors and pivot on the same corner, the anchored position is the offset from that corner,
// and a growing size extends away from it. UpperLeft gives the anchor (0, 1) and so the growth (1,
// -1): right and down.
void InfinityScrollView::PinToStartCorner(UiRect& rect) const {
    rect.SetAnchors(GetAnchor(), GetAnchor());
    rect.SetPivot(GetAnchor());
}

void InfinityScrollView::ReLoadData(bool resetPosition, int startSnapIdx) {
    UiRect& content = Content();
    // AddChild and ChildClear set the size back to that of the items alone, so the end padding
    // goes on here, after the last item.
    content.SetLength(Axis(), content.Size()[Axis()] + scrollContentPadding.EndPadding);
    if (resetPosition)
        content.SetAnchoredPosition({0.0f, 0.0f});
    // Called directly because new items need drawing even when the content has not moved.
    OnValueChanged();
    if (Snaps())
        MoveIndex(startSnapIdx, eMoveAnchor::CENTER, false);
    if (m_bSetDragAuto) {
        _scroll->Horizontal = content.Size().x > GetRect().Size().x;
        _scroll->Vertical = content.Size().y > GetRect().Size().y;
    }
}

// An index out of range changes nothing. The current index and the callback do not wait for a
// glide: they change as it starts, and OnLerpEnd tells of its arrival.
void InfinityScrollView::MoveIndex(int i, eMoveAnchor moveAnchor, bool lerp) {
    if (i < 0 || i >= Count())
        return;
    // Left-over inertia would carry the content away from the target.
    _scroll->StopMovement();
    const glm::vec2 target = MoveIndexPos(i, moveAnchor);
    m_lerp = lerp;
    if (lerp) {
        m_lerpTo = target;
        _deceleration = 0.0f;
    } else {
        Content().SetAnchoredPosition(target);
        OnValueChanged();
    }
    m_CurIndex = i;
    SnapComplateCallback.Emit();
}

// Works in travel, the distance scrolled from the start. With a view of 400 and item 10 of twenty,
// each 100 long, the travel is 1000 for FIRST, 1000 - 200 = 800 for CENTER and 1000 - 300 = 700
// for LAST.
glm::vec2 InfinityScrollView::MoveIndexPos(int i, eMoveAnchor moveAnchor) {
    const int axis = Axis();
    const CellRect& item = m_CellViewArray[static_cast<std::size_t>(i)].rect;
    float travel = std::abs(item.Position[axis]);
    if (moveAnchor == eMoveAnchor::CENTER)
        travel -= ViewLength() / 2;
    else if (moveAnchor == eMoveAnchor::LAST)
        travel -= ViewLength() - item.Size[axis];

    // Content shorter than the view stays at its start. A snapping list is not clamped, so that
    // item 0 can reach the middle with a travel of -200 in a view of 400.
    const float overflow = Content().Size()[axis] - ViewLength();
    if (overflow < 0.0f)
        travel = 0.0f;
    else if (!Snaps())
        travel = std::clamp(travel, 0.0f, overflow);

    glm::vec2 position = Content().AnchoredPosition();
    position[axis] = -Growth()[axis] * travel;
    return position;
}

void InfinityScrollView::OnFrame() {
    if (!m_lerp)
        return;
    // The fraction itself grows, and each step starts from the present position. At a rate of 10
    // and frames of 0.02 s it runs 0.2, 0.4, 0.6, 0.8, 1, so a distance of 100 shrinks to 80, 48,
    // 19.2, 3.84 and 0.
    _deceleration = std::clamp(_deceleration + decelerationRate * Time::Delta(), 0.0f, 1.0f);
    m_lerp = _deceleration < 1.0f;
    Content().SetAnchoredPosition(m_lerp ? Lerp(Content().AnchoredPosition(), m_lerpTo, _deceleration) : m_lerpTo);
    OnValueChanged();
    // m_lerp is already false here, so a listener can start another glide.
    if (_deceleration >= 1.0f)
        Tell(&IInfinityScrollListener::OnLerpEnd);
}

void InfinityScrollView::OnBeginDrag(const UiEvent&) {
    BeginScrollCallback.Emit();
    m_lerp = false;
    // Catching the content while it still coasts cancels the pending end of the drag before.
    _ScrollEnd = false;
}

void InfinityScrollView::OnDrag(const UiEvent&) {
    const int axis = Axis();
    const float forward = -Growth()[axis];
    const float position = Content().AnchoredPosition()[axis];
    const float end = forward * (_extent[axis] - ViewLength()) + m_EndScrollMargin;
    // Multiplying by forward turns positions into travel, so one comparison serves both directions
    // of growth. With no margin, items 1000 long in a view of 400 end at a travel of 600; the end
    // padding is not counted.
    const bool atEnd = forward * position >= forward * end;
    const bool atStart = axis == 0 && forward * position <= -m_EndScrollMargin;

    ScrollCallback.Emit();
    if (atEnd) {
        EndScrollCallback.Emit();
        EndLeftScrollCallback.Emit();
    } else if (atStart) {
        EndRightScrollCallback.Emit();
    }
}

void InfinityScrollView::OnLateFrame() {
    if (_ScrollEnd && _scroll && glm::length(_scroll->Velocity) <= ScrollEndVelocity) {
        // Cleared first, so that each release is reported once.
        _ScrollEnd = false;
        OnScrollEnd();
    }
}

void InfinityScrollView::OnScrollEnd() {
    Tell(&IInfinityScrollListener::OnScrollEnd);
    if (!Snaps())
        return;
    const float middle = std::abs(Content().AnchoredPosition()[Axis()]) + ViewLength() / 2;
    // Picks the item under the middle of the view: with cells of 100, a view of 400 and a travel
    // of 250, the middle is 450 and the item is 4. When no item in the range reaches it, the
    // result is the range's end. That is Count() with no offset, which MoveIndex ignores, and the
    // last item with a maximum offset of -1.
    MoveIndex(GetCellBinarySearch(middle, _SnappingSearchMinOffset, Count() + _SnappingSearchMaxOffset),
              eMoveAnchor::CENTER, true);
}

void InfinityScrollView::RemoveListener(Ref<IInfinityScrollListener> listener) {
    if (const auto found = std::ranges::find(_listeners, listener); found != _listeners.end())
        _listeners.erase(found);
}

void InfinityScrollView::Tell(void (IInfinityScrollListener::*event)()) {
    // Goes through a copy, because a listener may add or remove listeners while it is told.
    for (const Ref<IInfinityScrollListener>& listener : std::vector(_listeners)) {
        if (listener)
            (*listener.*event)();
    }
}

void InfinityScrollViewController::OnCreate() {
    ScrollView = GetNode().Get<InfinityScrollView>();
    ScrollView->Initalize();
}

void InfinityScrollViewController::ReLoadData(bool resetPosition, bool useClear) {
    // Without the clear, the new items are added after those already there.
    if (useClear)
        ScrollView->ChildClear(false);
    AddChild();
    ScrollView->ReLoadData(resetPosition, startSnapIdx);
}

void InfinityScrollViewController::AddChild() {
    const auto prefab = ScrollView->m_Prefabs.empty() ? nullptr : ScrollView->m_Prefabs.front();
    for (int item = 0; item < m_DataCount; ++item)
        ScrollView->AddChild(prefab);
}

}
