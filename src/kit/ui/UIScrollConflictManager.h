#pragma once

#include "engine/ui/PagedScroll.h"

namespace UI::Component {

// On a scroll view inside another that scrolls the other way: a drag that starts mostly that way goes to the outer one.
class UIScrollConflictManager final : public Engine::Component,
                                      public Engine::IBeginDragListener,
                                      public Engine::IDragListener,
                                      public Engine::IEndDragListener {
public:
    ENGINE_OBJECT(UIScrollConflictManager);

    void SetParentScrollRect(Engine::Ref<Engine::ScrollView> parentScrollRect);

    void OnBeginDrag(const Engine::UiEvent& event) override;
    void OnDrag(const Engine::UiEvent& event) override;
    void OnEndDrag(const Engine::UiEvent& event) override;

    Engine::Ref<Engine::ScrollView> ParentScrollRect;
    // How many times longer the drag must be along the outer view's axis.
    float ScrollOtherRatio = 2.0f;
    Engine::Ref<Engine::PagedScroll> ParentScrollSnap;

private:
    template <class Listener>
    using Handlers = std::vector<Engine::Ref<Listener>>;

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { TakeBackScrolling(); }

    void InitialiseConflictManager();
    void AssignScrollRectHandlers();
    void TakeBackScrolling();
    template <class Listener>
    void HandOver(const Handlers<Listener>& handlers, void (Listener::*handle)(const Engine::UiEvent&),
                  const Engine::UiEvent& event);

    Engine::Ref<Engine::ScrollView> _myScrollRect;
    Handlers<Engine::IBeginDragListener> _beginDragHandlers;
    Handlers<Engine::IDragListener> _dragHandlers;
    Handlers<Engine::IEndDragListener> _endDragHandlers;
    bool scrollOther = false;
    bool scrollOtherHorizontally = false;
};

}
