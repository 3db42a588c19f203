/*
 * Shapes a text into glyphs measured in ems and cuts them into lines. The constructor reads the
 * markup, picks a drawable character and a face for each one, and shapes neighbours that share a
 * face together. Break then calls TakeLine from where the last line ended until the glyphs run
 * out. Breaking leaves the paragraph as it was, so one shaping serves many widths and sizes.
 */
#include "engine/text/Paragraph.h"

#include <unicode/uchar.h>

namespace Engine {

namespace {

// Stands in for a character that no font has.
constexpr char32_t Unknown = '?';

bool IsBreakingSpace(char32_t code) {
    // False for no-break spaces. Substitute does count those as spaces, so one that the font lacks
    // is drawn as a plain space and still holds its words together.
    return u_isWhitespace(code);
}

bool TakesNoRoom(char32_t code) {
    return code != '\t' &&
           (u_charType(code) == U_CONTROL_CHAR || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
}

// The character to draw in place of `code`.
char32_t Substitute(const Font& font, char32_t code) {
    return font.Has(code) && code != '\t' ? code : u_isUWhiteSpace(code) ? ' ' : Unknown;
}

} // namespace

Paragraph::Paragraph(std::string_view text, const TextFormat& format)
    : _lineSpacing(Clamp(format.LineSpacing, 0.f, 100.f)) {
    StyledText styled = format.RichText ? ReadRichText(text, format.Size) : ReadPlainText(text);
    Links = std::move(styled.Links);
    Glyphs.reserve(styled.Characters.size());

    std::u32string shown;
    std::vector<FontFace*> faces;
    for (StyledCharacter& character : styled.Characters) {
        character.Bold |= format.Bold;
        Plain += character.Code;
        const bool isDrawn = format.Font && !TakesNoRoom(character.Code);
        shown += isDrawn ? Substitute(*format.Font, character.Code) : character.Code;
        faces.push_back(isDrawn ? format.Font->FaceFor(shown.back()) : nullptr);
    }

    for (std::size_t first = 0, end = 0; first < faces.size(); first = end) {
        while (end < faces.size() && faces[end] == faces[first])
            ++end;
        const std::span run = std::span(styled.Characters).subspan(first, end - first);
        if (faces[first]) {
            ShapeRun(*faces[first], run, std::u32string_view(shown).substr(first, end - first));
        } else {
            // Line breaks come this way: they have no face and no advance, but they stay in Glyphs
            // so that TakeLine meets them.
            for (const StyledCharacter& character : run)
                Glyphs.push_back({character});
        }
    }
}

void Paragraph::ShapeRun(FontFace& face, std::span<const StyledCharacter> run, std::u32string_view shown) {
    for (const ShapedGlyph& shaped : face.Shape(shown)) {
        const StyledCharacter& source = run[shaped.Cluster];
        // Bold grows the outline on both sides, so the glyph moves by one weight and the pen by
        // two: an advance of 0.5 becomes 0.532. Marks without an advance get neither.
        const glm::vec2 weight(source.Bold && shaped.Advance > 0 ? BoldWeight : 0, 0);
        Glyphs.push_back({source, &face, shaped.Id, (shaped.Advance + 2 * weight.x) * source.Scale,
                          (shaped.Offset + weight) * source.Scale});
    }
}

Paragraph::Block Paragraph::Break(float width) const {
    Block block;
    float top = 0;
    for (std::size_t first = 0;;) {
        Line& line = block.Lines.emplace_back(TakeLine(first, width, block.SplitsWord));
        line.Top = top;
        block.Size = glm::max(block.Size, {line.Width, top + line.Scale * LineHeight});
        // Spacing moves the next line but adds nothing below the last: two lines at spacing 1.5
        // have tops 0 and 1.8 and a height of 3.
        top += line.Scale * LineHeight * _lineSpacing;
        first = line.End;
        // A line break at the very end opens one more, empty, line.
        if (first == Glyphs.size() && (line.First == line.End || Glyphs.back().Source.Code != '\n'))
            return block;
    }
}

Paragraph::Line Paragraph::TakeLine(std::size_t first, float width, bool& splitsWord) const {
    Line line{first, first, 0, first < Glyphs.size() ? Glyphs[first].Source.Scale : 1};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.End < Glyphs.size();) {
        const Glyph& glyph = Glyphs[line.End];
        const char32_t code = glyph.Source.Code;
        const bool isSpace = IsBreakingSpace(code);
        // Spaces may run past the width. A line that has no width yet takes whatever comes, so at
        // least one glyph is used up and Break moves on.
        if (!isSpace && glyph.Advance > 0 && line.Width > 0 && pen + glyph.Advance > width) {
            splitsWord |= !atLastBreak;
            return atLastBreak.value_or(line);
        }

        ++line.End;
        if (code == '\n')
            break;
        pen += glyph.Advance;
        line.Scale = std::max(line.Scale, glyph.Source.Scale);
        // The character before must be on this line and not a space, so the minus in "a -5" is no
        // place to break.
        const bool endsPartOfWord =
            (code == '-' || code == '/') && line.End > first + 1 && !IsBreakingSpace(Glyphs[line.End - 2].Source.Code);
        if (!isSpace)
            line.Width = pen;
        if ((isSpace && line.Width > 0) || endsPartOfWord)
            atLastBreak = line;
    }
    return line;
}

} // namespace Engine
