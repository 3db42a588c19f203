/*
 * Turns UI listener callbacks into kinds of BUTTON_EX_TYPE and hands them to Fire, which looks the
 * kind up in buttonEvent. The binding runs if the button is interactable or forceUse is set. Most
 * handlers ignore the result; leaving the pointer and dragging use it to decide what happens next.
 * The button is looked up once on creation and kept for later events.
 */
#pragma once

#include "engine/ui/Button.h"

#include <map>

// Beside a button: binds any kind of UI event in the template. Drags that it does not use go on to the view above.
class CButtonEXComponent final : public Engine::Component,
                                 public Engine::IPointerClickListener,
                                 public Engine::IPointerDownListener,
                                 public Engine::IPointerEnterListener,
                                 public Engine::IPointerExitListener,
                                 public Engine::IPointerUpListener,
                                 public Engine::IDragListener,
                                 public Engine::IDropListener,
                                 public Engine::IScrollListener,
                                 public Engine::IUpdateSelectedListener,
                                 public Engine::ISelectListener,
                                 public Engine::IDeselectListener,
                                 public Engine::IMoveListener,
                                 public Engine::ISubmitListener,
                                 public Engine::ICancelListener,
                                 public Engine::IInitializePotentialDragListener,
                                 public Engine::IBeginDragListener,
                                 public Engine::IEndDragListener {
public:
    ENGINE_OBJECT(CButtonEXComponent);

    // Keys of buttonEvent. The steps that prepare, begin and end a drag are missing on purpose of
    // the forwarding: they cannot be bound here.
    enum class BUTTON_EX_TYPE {
        PointerClick,
        PointerDown,
        PointerEnter,
        PointerExit,
        PointerUp,
        Drag,
        Drop,
        Scroll,
        UpdateSelected,
        Select,
        Deselect,
        Move,
        Submit,
        Cancel
    };
    // Fire looks up the name it logs through this description, so a new kind must be added to both
    // lists, and needs a handler that passes it to Fire.
    BOOST_DESCRIBE_NESTED_ENUM(BUTTON_EX_TYPE, PointerClick, PointerDown, PointerEnter, PointerExit, PointerUp, Drag,
                               Drop, Scroll, UpdateSelected, Select, Deselect, Move, Submit, Cancel)

    void SetButton() { btn = GetNode().Get<Engine::Button>(); }

    // These one-line handlers drop Fire's result, so an event with no binding, or on a button that
    // may not run, simply ends here and is not sent to the parent.
    void OnPointerClick(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::PointerClick); }
    void OnPointerDown(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::PointerDown); }
    void OnPointerEnter(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::PointerEnter); }
    void OnPointerUp(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::PointerUp); }
    void OnDrop(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::Drop); }
    void OnScroll(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::Scroll); }
    void OnUpdateSelected(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::UpdateSelected); }
    void OnSelect(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::Select); }
    void OnDeselect(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::Deselect); }
    void OnMove(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::Move); }
    void OnSubmit(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::Submit); }
    void OnCancel(const Engine::UiEvent&) override { Fire(BUTTON_EX_TYPE::Cancel); }
    // Defined apart from the others because it may also clear the UI selection after Fire.
    void OnPointerExit(const Engine::UiEvent& event) override;
    void OnDrag(const Engine::UiEvent& event) override;
    void OnInitializePotentialDrag(const Engine::UiEvent& event) override;
    void OnBeginDrag(const Engine::UiEvent& event) override;
    void OnEndDrag(const Engine::UiEvent& event) override;

    // At most one binding for each kind. A kind without an entry does nothing when its event
    // arrives.
    std::map<BUTTON_EX_TYPE, Engine::Binding> buttonEvent;
    // Logs each kind before the look-up, so events that have no binding or are blocked show up as
    // well.
    bool showLog = false;
    // Also while the button is not interactable.
    bool forceUse = false;

private:
    void OnCreate() override { SetButton(); }
    // False when nothing is bound to the kind, or it may not run.
    bool Fire(BUTTON_EX_TYPE kind);

    // Set by SetButton from this component's own node. OnPointerExit reads it even when nothing is
    // bound, while Fire reads it only for a bound kind. If the node's button is replaced,
    // SetButton has to run again.
    Engine::Ref<Engine::Button> btn;
};
