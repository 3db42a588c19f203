#pragma once

#include "engine/ui/ScrollView.h"

namespace Engine {

// Beside a ScrollView: each active child of the content is a page, and the view comes to rest on one.
class PagedScroll final : public UiComponent, public IBeginDragListener, public IDragListener, public IEndDragListener {
public:
    ENGINE_OBJECT(PagedScroll);

    ScrollView& View() const;
    UiRect& Content() const { return *View().Content; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    // The page that it rests on or is heading for.
    int SelectedPage() const { return _selected; }

    // Lines the pages up, each centred in a viewport's length, and jumps to StartingPage.
    void Rebuild();
    void GoToPage(int page);

    // Hearing one drag event several times changes nothing.
    void OnBeginDrag(const UiEvent& event) override;
    void OnDrag(const UiEvent&) override {}
    void OnEndDrag(const UiEvent& event) override;

    int StartingPage = 0;
    float Spacing = 0.0f;
    // A release faster than this, in canvas units a second, turns the page.
    float SwipeSpeed = 300.0f;

    Signal<int> PageSelected;
    Signal<> DragBegan;
    Signal<> DragEnded;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { _dragging = false; }

    int Axis() const { return View().Horizontal ? 0 : 1; }
    // The content's travel from one page to the next.
    float Step() const;
    void LineUpPages();

    std::vector<Ref<UiRect>> _pages;
    // Those that came stretched: they take the size of the viewport.
    std::vector<Ref<UiRect>> _fillingPages;
    glm::vec2 _viewportSize{0.0f};
    int _selected = 0;
    bool _dragging = false;
    bool _built = false;
};

}
