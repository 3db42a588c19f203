#include "engine/async/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Paragraph.h"
#include "engine/text/TextLayout.h"

namespace Engine {

namespace {

// In ems: how far the field reaches beyond the ink, and the part of that kept for a smooth edge.
constexpr float Reach = float{DistanceField::Spread} / GlyphField::TexelsPerEm;
constexpr float Fringe = 0.045f;

// One coat of the whole text. All shadows go first, then all outlines, so that none covers a neighbour's face.
struct Coat {
    Engine::Color Color;
    // In ems.
    float Growth = 0;
    glm::vec2 Offset{};
    bool TakesSpanColors = false;
};

class TextPainter {
public:
    TextPainter(DrawList& list, const Affine& toWorld, const Material* material)
        : _list(list), _toWorld(toWorld), _material(material), _atlas(Service<GlyphAtlas>()) {}

    void Apply(const Coat& coat, const TextLayout& layout) {
        if (!(coat.Color.a > 0))
            return;
        for (const TextCharacter& character : layout.Characters()) {
            if (character.Visible)
                Add(coat, character, character.Corners, _atlas.Find(*character.Face, character.Glyph));
            if (character.Underlined && character.Face)
                Underline(coat, character, layout.Lines()[character.Line]);
        }
        Flush();
    }

private:
    // The middle column of a hyphen, stretched from pen to pen.
    void Underline(const Coat& coat, const TextCharacter& character, const TextLine& line) {
        if (character.Left >= line.Left + line.Width)
            return;
        GlyphAtlas::Entry bar = _atlas.Find(*character.Face, character.Face->GlyphOf('-'));
        bar.Uv.Min.x = bar.Uv.Max.x = (bar.Uv.Min.x + bar.Uv.Max.x) / 2;
        bar.InkSize.x = std::numeric_limits<float>::infinity();
        const float top = line.Baseline - 0.17f * character.Size;
        const float bottom = top - 0.075f * character.Size;
        Add(coat, character,
            {{{character.Left, bottom}, {character.Left, top}, {character.Right, top}, {character.Right, bottom}}},
            bar);
    }

    void Add(const Coat& coat, const TextCharacter& character, const std::array<glm::vec2, 4>& corners,
             const GlyphAtlas::Entry& glyph) {
        if (!glyph.Page)
            return;
        if (glyph.Page != _page || _count == _quads.size())
            Flush();
        _page = glyph.Page;

        const float growth = Clamp(coat.Growth + (character.Bold ? Paragraph::BoldWeight : 0), 0.f, Reach - Fringe);
        const float edge = 0.5f - 0.5f * growth / Reach;
        const bool isSpan = coat.TakesSpanColors && character.Color;
        const VertexColor color = isSpan ? character.Color->WithAlpha(character.Color->a * coat.Color.a) : coat.Color;

        // The quad grows beyond the ink only as far as this coat needs, along whatever shape it has been given.
        const glm::vec2 margin = (growth + Fringe) / glyph.InkSize;
        Quad& quad = _quads[_count++];
        quad = MakeQuad(-margin, 1.f + margin, {glyph.Uv.At(-margin), glyph.Uv.At(1.f + margin)}, color);
        for (Vertex& vertex : quad) {
            const glm::vec2 at = vertex.Position;
            vertex.Position =
                glm::mix(glm::mix(corners[0], corners[3], at.x), glm::mix(corners[1], corners[2], at.x), at.y) +
                coat.Offset * character.Size;
            vertex.Edge = edge;
        }
    }

    void Flush() {
        if (_count > 0)
            _list.AddQuads({_page, _material}, _toWorld, std::span(_quads).first(std::exchange(_count, 0)));
    }

    DrawList& _list;
    const Affine& _toWorld;
    const Material* _material;
    GlyphAtlas& _atlas;
    const Texture* _page = nullptr;
    std::array<Quad, 16> _quads;
    std::size_t _count = 0;
};

} // namespace

void TextLayout::Draw(DrawList& list, const Affine& toWorld, const TextLook& look, const Material* material) const {
    // The coats beneath fade faster, or they would show through a fading face and darken it.
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * look.Color.a * look.Color.a); };
    TextPainter painter(list, toWorld, material);
    if (look.ShadowOffset != glm::vec2(0))
        painter.Apply({faded(look.ShadowColor), look.OutlineWidth, look.ShadowOffset}, *this);
    if (look.OutlineWidth > 0)
        painter.Apply({faded(look.OutlineColor), look.OutlineWidth}, *this);
    painter.Apply({.Color = look.Color, .TakesSpanColors = true}, *this);
}

} // namespace Engine
