#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

#include <span>

namespace Engine {

// A text shaped once, at no particular size, that can be broken into lines of any width. Lengths are in ems of the
// text's own size.
class Paragraph {
public:
    // Between two baselines.
    static constexpr float LineHeight = 1.2f;
    // How far bold moves an outline outwards.
    static constexpr float BoldWeight = 0.016f;

    struct Glyph {
        StyledCharacter Source;
        // Null for what takes no room and has no ink.
        FontFace* Face = nullptr;
        unsigned Id = 0;
        float Advance = 0;
        glm::vec2 Offset{};
    };

    struct Line {
        std::size_t First = 0;
        std::size_t End = 0;
        // Without the spaces at its end.
        float Width = 0;
        // Of its largest character.
        float Scale = 1;
        // From the top of the text, downwards.
        float Top = 0;
    };

    struct Block {
        // At least one.
        std::vector<Line> Lines;
        glm::vec2 Size{};
        bool SplitsWord = false;
    };

    Paragraph(std::string_view text, const TextFormat& format);

    // Breaks after spaces, and after hyphens and slashes within a word, such as a path; that keeps Korean words whole
    // too. Inside a word it breaks only when the word is wider than a line.
    Block Break(float width) const;

    std::vector<Glyph> Glyphs;
    std::vector<std::string> Links;
    std::u32string Plain;

private:
    void ShapeRun(FontFace& face, std::span<const StyledCharacter> run, std::u32string_view shown);
    Line TakeLine(std::size_t first, float width, bool& splitsWord) const;

    float _lineSpacing;
};

} // namespace Engine
