/*
 * Places a text in a box and answers questions about the result. Set shapes the text once, chooses
 * a font size, breaks the paragraph at that size, and turns its em lengths into box units, one
 * TextCharacter for each glyph. Lines refer to ranges of _characters, and characters refer back to
 * their line by index. LinkAt, CaretAt and CaretRect read those pen positions, not the corners
 * that callers may move. Byte offsets count the markup too, as they point into the text given to
 * Set.
 */
#include "engine/text/TextLayout.h"

#include "engine/async/Runtime.h"
#include "engine/core/Utf8.h"
#include "engine/text/Paragraph.h"

#include <limits>

namespace Engine {

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
// In ems, so that a box made from a measured size holds its text in spite of rounding.
constexpr float Tolerance = 0.01f;

struct ShapingCounter {
    std::size_t Count = 0;
};

Paragraph ShapeText(std::string_view text, const TextFormat& format) {
    ++Service<ShapingCounter>().Count;
    return {text, format};
}

float SafeSize(float size) {
    // Kept above zero because box lengths are divided by it.
    return Clamp(size, 0.001f, 100000.f);
}

Paragraph::Block BreakAt(const Paragraph& paragraph, const TextFormat& format, float width, float size) {
    // A box 200 wide at size 40 gives lines of 5.01 ems.
    return paragraph.Break(format.Wrap ? width / size + Tolerance : Unlimited);
}

// The blank above the first line and below the last may stick out.
bool Fits(const Paragraph::Block& block, glm::vec2 room, float size) {
    // A single line counts as 1 em high instead of 1.2, so at size 36 it fits a box 36 high.
    return block.Size.x <= room.x / size + Tolerance &&
           block.Size.y - (Paragraph::LineHeight - 1) <= room.y / size + Tolerance;
}

// Tries the full size first, then halves the range between MinSize and it. The paragraph is in
// ems, so a trial breaks it again but shapes nothing.
float ChooseSize(const Paragraph& paragraph, const TextFormat& format, glm::vec2 room) {
    const auto suits = [&](float size) {
        const Paragraph::Block block = BreakAt(paragraph, format, room.x, size);
        return !block.SplitsWord && Fits(block, room, size);
    };
    float tooLarge = SafeSize(format.Size);
    if (!format.AutoSize || suits(tooLarge))
        return tooLarge;
    float size = std::min(SafeSize(format.MinSize), tooLarge);
    // `tooLarge` has failed, and `size` either suits or is still the untested minimum. From 12 to
    // 36 the first trial is 24, and eight steps leave a gap of about 0.09.
    for (int step = 0; step < 8; ++step) {
        const float middle = (size + tooLarge) / 2;
        (suits(middle) ? size : tooLarge) = middle;
    }
    return size;
}

// 0 for the first of three alignments, 1 for the last.
template <class Alignment>
float Share(Alignment alignment) {
    // Relies on the enumerators of both alignments being numbered 0, 1, 2 in this order.
    return static_cast<float>(alignment) / 2;
}

TextCharacter Place(const Paragraph::Glyph& glyph, glm::vec2 pen, float fontSize, int line) {
    const StyledCharacter& source = glyph.Source;
    const float size = fontSize * source.Scale;
    const Rect ink = glyph.Face ? glyph.Face->Ink(glyph.Id) : Rect{};
    // The glyph's offset already holds the character's own scale, so it takes only the font size;
    // the ink takes both.
    const glm::vec2 min = pen + glyph.Offset * fontSize + ink.Min * size;
    const glm::vec2 max = min + ink.Size() * size;
    return {.Corners = {min, {min.x, max.y}, max, {max.x, min.y}},
            .Visible = !ink.IsEmpty(),
            .Offset = source.Offset,
            .Line = line,
            .Left = pen.x,
            .Right = pen.x + glyph.Advance * fontSize,
            .Size = size,
            .Bold = source.Bold,
            .Underlined = source.Underlined,
            .Color = source.Color,
            .Link = source.Link,
            .Face = glyph.Face,
            .Glyph = glyph.Id};
}

} // namespace

bool TextLayout::Set(std::string_view text, const TextFormat& format, const Rect& box) {
    // _isSet matters for a new layout: an empty text with default format and box would otherwise
    // look unchanged and get no line. Fonts compare by pointer. When nothing changed, moved
    // corners stay moved until Rebuild.
    if (_isSet && text == _text && format == _format && box == _box)
        return false;
    _text = text;
    _format = format;
    _box = box;
    _isSet = true;

    Paragraph paragraph = ShapeText(_text, _format);
    _fontSize = ChooseSize(paragraph, _format, _box.Size());
    const Paragraph::Block block = BreakAt(paragraph, _format, _box.Width(), _fontSize);
    _size = block.Size * _fontSize;
    // An empty text still has one line, which must not count as overflow.
    _overflows = !paragraph.Glyphs.empty() && !Fits(block, _box.Size(), _fontSize);
    _plain = Utf8::Encode(paragraph.Plain);
    _links = std::move(paragraph.Links);

    // Capitals sit in the middle of their line, whatever the font's own ascent and descent.
    const FontFace* face = _format.Font ? _format.Font->Face() : nullptr;
    // From the top of a line to its baseline. With a cap height of 0.7 this is 0.95, which leaves
    // 0.25 above the capitals and 0.25 below.
    const float ascent = (Paragraph::LineHeight + (face ? face->CapHeight() : 0)) / 2;
    // A text taller than its box makes the slack negative, so in the middle it sticks out equally
    // above and below.
    const float top = _box.Max.y - (_box.Height() - _size.y) * Share(_format.VerticalAlignment);

    _characters.clear();
    _lines.clear();
    for (const Paragraph::Line& line : block.Lines) {
        const float width = line.Width * _fontSize;
        const float lineTop = top - line.Top * _fontSize;
        const float em = line.Scale * _fontSize;
        glm::vec2 pen(_box.Min.x + (_box.Width() - width) * Share(_format.Alignment), lineTop - ascent * em);
        // Pushed before its characters, which take their line index from the size of _lines.
        _lines.push_back({line.First, line.End, pen.x, width, lineTop, pen.y, lineTop - Paragraph::LineHeight * em});
        for (std::size_t i = line.First; i < line.End; ++i) {
            _characters.push_back(Place(paragraph.Glyphs[i], pen, _fontSize, static_cast<int>(_lines.size()) - 1));
            pen.x = _characters.back().Right;
        }
    }
    _unmoved = _characters;
    return true;
}

void TextLayout::Rebuild() {
    _characters = _unmoved;
}

glm::vec2 TextLayout::Measure(std::string_view text, const TextFormat& format, std::optional<float> width) {
    // The full size even if the format shrinks to fit. Each call shapes the text anew and raises
    // ShapedCount.
    const float size = SafeSize(format.Size);
    return BreakAt(ShapeText(text, format), format, width.value_or(Unlimited), size).Size * size;
}

std::size_t TextLayout::ShapedCount() {
    return Service<ShapingCounter>().Count;
}

std::optional<std::string> TextLayout::LinkAt(glm::vec2 point) const {
    for (const TextCharacter& character : _characters) {
        const TextLine& line = _lines[character.Line];
        // Tests the room from pen to pen at the full height of the line, so spaces inside a link
        // count as well.
        if (character.Link >= 0 && Rect{{character.Left, line.Bottom}, {character.Right, line.Top}}.Contains(point))
            return _links[character.Link];
    }
    return std::nullopt;
}

std::size_t TextLayout::CaretAt(glm::vec2 point) const {
    for (const TextLine& line : _lines) {
        const bool isLast = &line == &_lines.back();
        // Lines run downwards, so a point above the text falls to the first line and one below it
        // to the last.
        if (point.y < line.Bottom && !isLast)
            continue;
        for (std::size_t i = line.First; i < line.End; ++i) {
            const TextCharacter& character = _characters[i];
            // Past the end of a line the caret stays on it, before the space or break that ends it.
            const bool endsLine = !isLast && i + 1 == line.End && !character.Visible;
            if (point.x < (character.Left + character.Right) / 2 || endsLine)
                return character.Offset;
        }
        // Right of everything on the line: the caret goes before the next line's first character,
        // or to the end of the text.
        return line.End < _characters.size() ? _characters[line.End].Offset : _text.size();
    }
    return 0;
}

Rect TextLayout::CaretRect(std::size_t offset) const {
    if (_lines.empty())
        return {};
    // Needs the offsets in rising order. An offset inside a tag finds the character after it: in
    // "<b>a", 1 leads to the "a" at 3.
    const auto next = std::ranges::lower_bound(_characters, offset, {}, &TextCharacter::Offset);
    const bool atEnd = next == _characters.end();
    const TextLine& line = atEnd ? _lines.back() : _lines[next->Line];
    // After a final line break the last line is empty, so its own left edge is used.
    const float x = !atEnd ? next->Left : line.First == line.End ? line.Left : _characters.back().Right;
    return {{x, line.Bottom}, {x, line.Top}};
}

} // namespace Engine
