/*
 * Lines up pages at equal steps and eases a ScrollView's content to the selected one. Rebuild
 * collects the pages and LineUpPages places them; the end of a drag picks a page through GoToPage,
 * and OnFrame moves the content there. ScrollView writes the same content position, so OnFrame
 * keeps out of the way during a drag.
 */
#include "engine/ui/PagedScroll.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"

namespace Engine {
namespace {

// Per second.
constexpr float SnapRate = 12.0f;

}

ENGINE_DESCRIBE(Engine::PagedScroll, UiComponent) {
    ENGINE_FIELDS(StartingPage, Spacing, SwipeSpeed);
    ENGINE_METHODS(GoToPage);
}

ScrollView& PagedScroll::View() const {
    return *Ref(GetNode().Get<ScrollView>());
}

// The content moves left, or up, to show the next page, hence the signs: a width of 400 and
// Spacing 20 give -420. The minimum of 1 keeps OnEndDrag from dividing by zero.
float PagedScroll::Step() const {
    const float length = std::max(View().GetViewport().Size()[Axis()] + Spacing, 1.0f);
    return Axis() == 0 ? -length : length;
}

void PagedScroll::Rebuild() {
    // Keeps OnStart from rebuilding, and so returning to StartingPage, after an earlier call by
    // hand.
    _built = true;
    _pages.clear();
    for (Node* child : Content().GetNode().Children()) {
        if (child->IsActive())
            _pages.emplace_back(UiRect::Of(*child));
    }
    _selected = Clamp(StartingPage, 0, std::max(PageCount() - 1, 0));
    LineUpPages();
}

void PagedScroll::LineUpPages() {
    _viewportSize = View().GetViewport().Size();
    const glm::vec2 topLeft(0.0f, 1.0f);
    glm::vec2 step(0.0f);
    step[Axis()] = Step();

    glm::vec2 center = _viewportSize * glm::vec2(0.5f, -0.5f);
    for (const Ref<UiRect>& page : _pages) {
        if (page) {
            const bool stretched = page->AnchorMin() != page->AnchorMax();
            // Setting the anchors below erases the sign of stretching, so it is remembered for the
            // next time the viewport changes size.
            if (stretched)
                _fillingPages.push_back(page);
            page->SetAnchors(topLeft, topLeft);
            if (std::ranges::find(_fillingPages, page) != _fillingPages.end())
                page->SetSize(_viewportSize);
            page->SetAnchoredPosition(center + (page->Pivot() - 0.5f) * page->Size());
        }
        // An emptied reference still takes up its slot, so page numbers keep matching positions.
        center -= step;
    }
    std::erase(_fillingPages, Ref<UiRect>());

    UiRect& content = Content();
    content.SetAnchors(topLeft, topLeft);
    content.SetPivot(topLeft);
    // Three pages with a step of 420 in a viewport of 400 need 400 + 840 = 1240.
    content.SetSize(_viewportSize + glm::abs(step) * static_cast<float>(std::max(PageCount() - 1, 0)));
    content.SetAnchoredPosition(step * static_cast<float>(_selected));
}

void PagedScroll::GoToPage(int page) {
    if (PageCount() == 0)
        return;
    _selected = Clamp(page, 0, PageCount() - 1);
    // Left running, the fling would pull against the easing in OnFrame.
    View().StopMovement();
    PageSelected.Emit(_selected);
}

void PagedScroll::OnBeginDrag(const UiEvent& /*event*/) {
    if (!std::exchange(_dragging, true))
        DragBegan.Emit();
}

void PagedScroll::OnEndDrag(const UiEvent& /*event*/) {
    if (!std::exchange(_dragging, false))
        return;
    // Counts in pages: -504 / -420 = 1.2. Released slowly, that rounds to page 1; a fast swipe
    // onward goes to 2, and one back to 1. The speed is read before GoToPage clears it.
    const float position = Content().AnchoredPosition()[Axis()] / Step();
    const float speed = View().Velocity[Axis()];
    if (std::abs(speed) < SwipeSpeed)
        GoToPage(RoundToInt(position));
    else
        GoToPage(speed * Step() > 0.0f ? CeilToInt(position) : FloorToInt(position));
    DragEnded.Emit();
}

void PagedScroll::OnStart() {
    if (!_built)
        Rebuild();
}

void PagedScroll::OnFrame() {
    if (View().GetViewport().Size() != _viewportSize)
        LineUpPages();
    if (View().IsDragging())
        return;
    const float target = Step() * static_cast<float>(_selected);
    glm::vec2 position = Content().AnchoredPosition();
    // Exponential decay makes the motion independent of the frame rate: a frame of 1/60 s leaves
    // about 82% of the distance.
    const float left = (position[Axis()] - target) * std::exp(-SnapRate * Time::UnscaledDelta());
    position[Axis()] = std::abs(left) < 0.25f ? target : target + left;
    Content().SetAnchoredPosition(position);
}

}
