/*
 * Edits one line of UTF-8 text from the keyboard events that arrive while the field is selected.
 * OnUpdateSelected passes each event to Apply, which moves the caret or goes through
 * ReplaceSelection, and ShowText then puts the result into the label. The unfinished composition
 * stays out of _text and is only spliced into what the label shows. Each late frame slides the
 * label to the caret, and EndChildren draws the selection and the caret from the label's layout.
 */
#include "engine/ui/InputField.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 3.0f;
constexpr float BlinkPeriod = 1.0f;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}

// Steps back over one whole character: in "aé", bytes 61 C3 A9, offset 3 passes the continuation
// byte at 2 and stops at 1. At 0 it stays.
std::size_t Previous(std::string_view text, std::size_t offset) {
    while (offset > 0) {
        --offset;
        if (!IsContinuation(text[offset]))
            break;
    }
    return offset;
}

std::size_t Next(std::string_view text, std::size_t offset) {
    if (offset < text.size())
        ++offset;
    while (offset < text.size() && IsContinuation(text[offset]))
        ++offset;
    return offset;
}

// Valid UTF-8 with no line breaks or other control characters.
std::string Printable(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    return Utf8::Encode(characters);
}

}

ENGINE_DESCRIBE(Engine::InputField, Control) {
    ENGINE_PROPERTY(Text);
    ENGINE_FIELDS(TextLabel, Placeholder, CharacterLimit, SelectionColor, OnValueChanged, OnEndEdit);
    ENGINE_METHODS(BeginEditing);
}

// CharacterLimit is not applied here. Text set before creation is shown by OnEnable.
void InputField::SetText(std::string_view text) {
    _text = Printable(text);
    _composition.clear();
    MoveCaret(_text.size());
    if (IsCreated())
        ShowText();
}

void InputField::BeginEditing() {
    if (_editing || !AcceptsInput())
        return;
    // Set before Select, so that if selecting comes back through OnSelect, the nested call returns
    // at once.
    _editing = true;
    Select();
    MoveCaret(_text.size());
    Service<Input>().StartTextInput();
    EditBegan.Emit(_text);
}

void InputField::EndEditing() {
    if (!_editing)
        return;
    // What the player sees of an unfinished syllable is kept.
    if (!_composition.empty())
        ReplaceSelection(std::exchange(_composition, {}));
    // A listener to the value change just raised may already have ended the edit.
    if (!_editing)
        return;
    // Comes before the end events, so their listeners see the field as no longer editing and may
    // start a new edit.
    ReleaseKeyboard();
    OnEndEdit.Invoke(GetNode(), std::string(_text));
    EditEnded.Emit(_text);
}

// Also the way out when the field is disabled: the composition is dropped and no end event is
// raised.
void InputField::ReleaseKeyboard() {
    if (!std::exchange(_editing, false))
        return;
    _composition.clear();
    Service<Input>().StopTextInput();
    // Selection that has already moved to another node is left alone.
    if (UiInput& input = Service<UiInput>(); input.Selected() == &GetNode())
        input.Select(nullptr);
    if (TextLabel)
        TextLabel->GetRect().SetAnchoredPosition({0.0f, TextLabel->GetRect().AnchoredPosition().y});
}

void InputField::OnPointerDown(const UiEvent& event) {
    Control::OnPointerDown(event);
    BeginEditing();
    if (_editing && _composition.empty())
        MoveCaret(CaretAt(event.Position));
}

void InputField::OnDrag(const UiEvent& event) {
    // Only the caret moves; _selectionStart stays as the fixed end of the selection.
    if (_editing && _composition.empty())
        _caret = CaretAt(event.Position);
}

void InputField::OnUpdateSelected(const UiEvent& /*event*/) {
    for (const TextEvent& edit : Service<Input>().TextEvents()) {
        // Checked for each event, since a Submit ends the edit with events still left in the
        // batch.
        if (_editing)
            Apply(edit);
    }
}

void InputField::Apply(const TextEvent& edit) {
    const bool selected = _caret != _selectionStart;
    switch (edit.Type) {
    case TextEvent::Kind::Insert:
        _composition.clear();
        return ReplaceSelection(edit.Text);
    case TextEvent::Kind::Compose:
        _composition = Printable(edit.Text);
        // A composition takes the place of the selection as soon as it has text. An empty one
        // deletes nothing and only refreshes the label.
        return _composition.empty() ? ShowText() : ReplaceSelection({});
    case TextEvent::Kind::Backspace:
    case TextEvent::Kind::Delete:
        if (!_composition.empty())
            return;
        // With nothing selected, the caret steps over one character, which makes that character
        // the selection to remove.
        if (!selected)
            _caret = edit.Type == TextEvent::Kind::Delete ? Next(_text, _caret) : Previous(_text, _caret);
        return ReplaceSelection({});
    case TextEvent::Kind::Left:
        return MoveCaret(selected ? std::min(_caret, _selectionStart) : Previous(_text, _caret));
    case TextEvent::Kind::Right:
        return MoveCaret(selected ? std::max(_caret, _selectionStart) : Next(_text, _caret));
    case TextEvent::Kind::Home:
        return MoveCaret(0);
    case TextEvent::Kind::End:
        return MoveCaret(_text.size());
    case TextEvent::Kind::Submit:
        return EndEditing();
    }
}

void InputField::ReplaceSelection(std::string_view text) {
    const std::string before = _text;
    const std::size_t first = std::min(_caret, _selectionStart);
    _text.erase(first, std::max(_caret, _selectionStart) - first);

    std::string inserted = Printable(text);
    if (CharacterLimit > 0) {
        // Counted after the selection is gone: a limit of 10 with 9 units, 3 of them selected,
        // leaves room for 4. Text set past the limit gives 0, not a negative size.
        const int room = std::max(CharacterLimit - static_cast<int>(Utf8::Utf16Length(_text)), 0);
        inserted.resize(Utf8::TruncateUtf16(inserted, static_cast<std::size_t>(room)).size());
    }
    _text.insert(first, inserted);
    MoveCaret(first + inserted.size());
    ShowText();
    // Stays quiet when the text ends up the same, as when typing at the limit or composing with
    // nothing selected.
    if (_text != before) {
        OnValueChanged.Invoke(GetNode(), std::string(_text));
        ValueChanged.Emit(_text);
    }
}

void InputField::MoveCaret(std::size_t offset) {
    _caret = _selectionStart = offset;
    _blinkTime = 0.0f;
}

std::size_t InputField::CaretAt(glm::vec2 screenPoint) const {
    if (!TextLabel)
        return _text.size();
    const glm::vec2 point = TextLabel->GetRect().WorldToLocal(ScreenToWorld(screenPoint));
    return std::min(TextLabel->Layout().CaretAt(point), _text.size());
}

void InputField::ShowText() {
    if (TextLabel) {
        // Typed markup has to appear as it is, and the layout's offsets serve as offsets into
        // _text.
        TextLabel->RichText = false;
        TextLabel->Wrap = false;
        TextLabel->SetText(std::string(_text).insert(_caret, _composition));
    }
    if (Placeholder)
        Placeholder->SetActive(_text.empty() && _composition.empty());
}

void InputField::OnEnable() {
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    ReleaseKeyboard();
}

void InputField::OnLateFrame() {
    if (!_editing || !TextLabel)
        return;
    // Unscaled, so the caret blinks on whatever the game's time scale.
    _blinkTime += Time::UnscaledDelta();
    KeepCaretInView();
}

void InputField::KeepCaretInView() {
    UiRect& rect = TextLabel->GetRect();
    TextLayout& layout = TextLabel->Layout();
    const Rect box = rect.LocalRect();
    const Rect caret = layout.CaretRect(_caret + _composition.size());
    const float end = layout.CaretRect(TextLabel->Text().size()).Max.x;

    // The first line pulls the text right when its end has left a gap, the second brings the caret
    // inside. In a box from 0 to 200 with text and caret ending at 300, the shift is 200 - 3 - 300
    // = -103; once deleting brings both to 250, it is -53.
    float shift = std::max(rect.AnchoredPosition().x, std::min(box.Max.x - CaretWidth - end, 0.0f));
    shift = std::min(Clamp(shift, box.Min.x - caret.Min.x, box.Max.x - CaretWidth - caret.Max.x), 0.0f);
    rect.SetAnchoredPosition({shift, rect.AnchoredPosition().y});
    if (const Canvas* canvas = GetCanvas())
        Service<Input>().StartTextInput(canvas->WorldToScreen(TextLabel->GetNode().WorldTransform().Point(caret.Min)));
}

void InputField::EndChildren(DrawList& list) const {
    if (!_editing || !TextLabel)
        return;
    const TextLayout& layout = TextLabel->Layout();
    const Rect from = layout.CaretRect(std::min(_caret, _selectionStart));
    // Includes the composition, so unfinished text is highlighted though nothing is selected, and
    // the caret stands after it.
    const Rect to = layout.CaretRect(std::max(_caret, _selectionStart) + _composition.size());
    const auto fill = [&](const Rect& rect, Color color) {
        list.AddRect(Sprite::Dummy().get(), TextLabel->GetNode().WorldTransform(), rect, color);
    };

    // The label slides past its parent's edges, so the parent's bounds do the clipping. The label
    // must have a parent.
    list.PushClip(UiRect::Of(*TextLabel->GetNode().Parent()).WorldBounds());
    if (to.Max.x > from.Min.x)
        fill({from.Min, to.Max}, SelectionColor);
    if (_caret == _selectionStart && Repeat(_blinkTime, BlinkPeriod) < BlinkPeriod * 0.6f)
        fill({to.Min, {to.Max.x + CaretWidth, to.Max.y}}, TextLabel->Color);
    list.PopClip();
}

}
