#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Engine {

struct TextEvent;

// One line of editable text. A tap starts editing; Enter, the back key or a tap elsewhere ends it. Dragging selects.
class InputField final : public Control,
                         public IDragListener,
                         public IUpdateSelectedListener,
                         public IDeselectListener,
                         public ICancelListener {
public:
    ENGINE_OBJECT(InputField);

    const std::string& Text() const { return _text; }
    // Raises nothing and leaves the keyboard alone: ValueChanged is for the player's edits.
    void SetText(std::string_view text);

    bool IsEditing() const { return _editing; }
    // Selects the field and brings up the keyboard.
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const UiEvent& event) override;
    void OnDrag(const UiEvent& event) override;
    void OnSelect(const UiEvent&) override { BeginEditing(); }
    void OnDeselect(const UiEvent&) override { EndEditing(); }
    void OnCancel(const UiEvent&) override { EndEditing(); }
    void OnUpdateSelected(const UiEvent&) override;

    // Left-aligned, and filling a parent that clips it: it slides to keep the caret in view.
    Ref<Label> TextLabel;
    // Active while there is no text.
    Ref<Node> Placeholder;
    // In UTF-16 units; 0 is no limit.
    int CharacterLimit = 0;
    Color SelectionColor = Color::FromHex(0x8f5be8, 0.35f);

    Binding OnValueChanged;
    Binding OnEndEdit;
    // Each carries the text.
    Signal<std::string> EditBegan;
    Signal<std::string> ValueChanged;
    Signal<std::string> EditEnded;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void EndChildren(DrawList& list) const override;

    void Apply(const TextEvent& edit);
    void ReplaceSelection(std::string_view text);
    void MoveCaret(std::size_t offset);
    std::size_t CaretAt(glm::vec2 screenPoint) const;
    void ShowText();
    void KeepCaretInView();
    void ReleaseKeyboard();

    std::string _text;
    // What the input method has so far, shown at the caret.
    std::string _composition;
    // Byte offsets; what lies between them is selected.
    std::size_t _caret = 0;
    std::size_t _selectionStart = 0;
    float _blinkTime = 0.0f;
    bool _editing = false;
};

}
