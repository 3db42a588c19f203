#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DrawList;
class Material;

struct TextCharacter {
    // Bottom left, top left, top right and bottom right of the ink. Callers may move them.
    std::array<glm::vec2, 4> Corners{};
    // False for spaces and line breaks.
    bool Visible = false;
    // Where it starts in the text, in bytes.
    std::size_t Offset = 0;
    int Line = 0;
    // The pen before and after it.
    float Left = 0;
    float Right = 0;
    float Size = 0;
    bool Bold = false;
    bool Underlined = false;
    std::optional<Engine::Color> Color;
    // An index into TextLayout::Links, or -1.
    int Link = -1;
    FontFace* Face = nullptr;
    unsigned Glyph = 0;
};

struct TextLine {
    // Its characters are those from First up to, not including, End.
    std::size_t First = 0;
    std::size_t End = 0;
    float Left = 0;
    float Width = 0;
    float Top = 0;
    float Baseline = 0;
    float Bottom = 0;
};

// A text set in a box, y up. Any bytes are safe: bad UTF-8 and markup that makes no sense are shown as they stand.
// Laying out needs only the font's measures; glyphs are rasterised when first drawn.
class TextLayout {
public:
    // Lays the text out, unless all three are as last time. Answers whether it did.
    bool Set(std::string_view text, const TextFormat& format, const Rect& box);
    // Puts back the corners that callers moved.
    void Rebuild();

    // The room that the text takes at its full size, wrapped at `width` if the format wraps.
    static glm::vec2 Measure(std::string_view text, const TextFormat& format, std::optional<float> width = {});
    // How many texts have been shaped in this run.
    static std::size_t ShapedCount();

    glm::vec2 Size() const { return _size; }
    // After auto-sizing.
    float FontSize() const { return _fontSize; }
    bool Overflows() const { return _overflows; }
    // The text without its markup.
    const std::string& PlainText() const { return _plain; }

    std::span<TextCharacter> Characters() { return _characters; }
    std::span<const TextCharacter> Characters() const { return _characters; }
    std::span<const TextLine> Lines() const { return _lines; }
    std::span<const std::string> Links() const { return _links; }

    // The id of the link under a point.
    std::optional<std::string> LinkAt(glm::vec2 point) const;
    // The byte offset of the caret position nearest to a point.
    std::size_t CaretAt(glm::vec2 point) const;
    // The caret before the character at a byte offset: no width, and as tall as its line.
    Rect CaretRect(std::size_t offset) const;

    void Draw(DrawList& list, const Affine& toWorld, const TextLook& look, const Material* material = nullptr) const;

private:
    std::string _text;
    TextFormat _format;
    Rect _box;
    bool _isSet = false;

    std::string _plain;
    std::vector<TextCharacter> _characters;
    std::vector<TextCharacter> _unmoved;
    std::vector<TextLine> _lines;
    std::vector<std::string> _links;
    glm::vec2 _size{};
    float _fontSize = 0;
    bool _overflows = false;
};

} // namespace Engine
