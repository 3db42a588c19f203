/*
 * Holds a text and its style, and keeps a laid-out form of them for drawing and for finding links.
 * Layout brings that form up to date whenever it is asked for, so style fields may be set
 * directly. Changes of text or font size also invalidate the layout around a live label.
 */
#include "engine/ui/Label.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

ENGINE_DESCRIBE(Engine::Label, Widget) {
    ENGINE_PROPERTY(Text);
    ENGINE_PROPERTY(FontSize);
    ENGINE_FIELDS(Font, AutoSize, MinSize, Alignment, VerticalAlignment, Wrap, RichText, Bold, LineSpacing);
    ENGINE_FIELDS(OutlineWidth, OutlineColor, ShadowOffset, ShadowColor);
}

void Label::SetText(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    if (IsLive())
        Service<UiSystem>().InvalidateLayout(GetNode());
}

void Label::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size && IsLive())
        Service<UiSystem>().InvalidateLayout(GetNode());
}

TextLayout& Label::Layout() {
    if (_layout.Set(_text, Format(), GetRect().LocalRect()))
        Reshaped.Emit();
    return _layout;
}

// Rebuilds even when text, format and rectangle are unchanged. Unlike Layout, it does not raise
// Reshaped.
TextLayout& Label::RebuildLayout() {
    if (!_layout.Set(_text, Format(), GetRect().LocalRect()))
        _layout.Rebuild();
    return _layout;
}

std::optional<std::string> Label::LinkAt(glm::vec2 screenPoint) {
    return Layout().LinkAt(GetRect().WorldToLocal(ScreenToWorld(screenPoint)));
}

// Rounded up, so that a box of this size never wraps the text by a rounding error.
float Label::ContentLength(int axis) {
    // Width is measured without a bound, height at the present width, so the width has to be
    // settled first.
    const auto width = axis == 0 ? std::nullopt : std::optional(GetRect().Size().x);
    return std::ceil(TextLayout::Measure(_text, Format(), width)[axis]);
}

void Label::Draw(DrawList& list, const WidgetPaint& paint) {
    const TextLook look{paint.Tint, OutlineWidth, OutlineColor, ShadowOffset, ShadowColor};
    Layout().Draw(list, paint.ToWorld, look, paint.Surface);
}

TextFormat Label::Format() const {
    // Filled by position: the order must match TextFormat's fields.
    return {Font, _fontSize, AutoSize, MinSize, Alignment, VerticalAlignment, Wrap, RichText, Bold, LineSpacing};
}

}
