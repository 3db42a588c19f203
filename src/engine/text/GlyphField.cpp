/*
 * Turns a glyph's outline into a field of bytes that tell how far each texel lies from the edge,
 * and on which side. FreeType first fills the field with coverage; the outline is then cut into
 * short segments, and each one that is a real edge lowers the distances around it. At the end
 * distance and coverage merge into one value per texel. All this happens in the field's own
 * texels, so the outline is shifted before anything is drawn or cut.
 */
#include "engine/text/GlyphField.h"

#include "engine/render/Texture.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>

// FreeType's own distance-field renderers take 3 ms or more for a glyph, which shows as a stall whenever a screen has
// new characters. So FreeType tells the inside from the outside, and the distances are measured here.

namespace Engine {

namespace {

constexpr int Spread = DistanceField::Spread;
// FreeType's units in a texel.
constexpr int Subtexels = 64;
constexpr int LargestSide = 16 * GlyphField::TexelsPerEm;

struct Segment {
    glm::vec2 From;
    glm::vec2 To;
};

// Cuts an outline into short straight pieces.
class Flattener {
public:
    // FreeType calls the steps in outline order and closes each contour with a line. A step that
    // returned anything but 0 would stop it.
    static std::vector<Segment> Flatten(FT_Outline& outline) {
        using Point = const FT_Vector*;
        static constexpr FT_Outline_Funcs Steps{
            .move_to = [](Point to, void* self) { return static_cast<Flattener*>(self)->MoveTo(to); },
            .line_to = [](Point to, void* self) { return static_cast<Flattener*>(self)->CurveTo({to}); },
            .conic_to = [](Point a, Point to, void* self) { return static_cast<Flattener*>(self)->CurveTo({a, to}); },
            .cubic_to = [](Point a, Point b, Point to,
                           void* self) { return static_cast<Flattener*>(self)->CurveTo({a, b, to}); }};
        Flattener flattener;
        FT_Outline_Decompose(&outline, &Steps, &flattener);
        // A member of a local variable is not moved by itself, so without the move the list would
        // be copied.
        return std::move(flattener._segments);
    }

private:
    static glm::vec2 ToTexels(const FT_Vector* point) { return glm::vec2(point->x, point->y) / float{Subtexels}; }

    int MoveTo(const FT_Vector* point) {
        _pen = ToTexels(point);
        return 0;
    }

    // A Bézier curve from the pen, of any degree up to three.
    int CurveTo(std::initializer_list<const FT_Vector*> points) {
        constexpr float LongestPiece = 2;
        std::array<glm::vec2, 4> controls{_pen};
        std::size_t degree = 0;
        float length = 0;
        for (const FT_Vector* point : points) {
            controls[++degree] = ToTexels(point);
            length += glm::distance(controls[degree - 1], controls[degree]);
        }

        // The control polygon is at least as long as the curve, so its length sets the number of
        // pieces: 5 texels give 3. Straight lines are cut too, because IsBuried judges a segment
        // by its middle alone. A length of 0 gives no pieces and no division.
        const float pieces = std::ceil(length / LongestPiece);
        for (int piece = 1; piece <= pieces; ++piece) {
            std::array<glm::vec2, 4> mixed = controls;
            // De Casteljau's scheme: each round blends neighbours and leaves one point fewer,
            // until the first is the point on the curve. The last piece has a share of 1 and ends
            // exactly on the end point.
            for (std::size_t left = degree; left > 0; --left)
                for (std::size_t i = 0; i < left; ++i)
                    mixed[i] = glm::mix(mixed[i], mixed[i + 1], piece / pieces);
            _segments.push_back({std::exchange(_pen, mixed[0]), mixed[0]});
        }
        return 0;
    }

    glm::vec2 _pen{};
    std::vector<Segment> _segments;
};

// Where contours overlap, parts of them lie within the ink and are no edge.
bool IsBuried(const Segment& segment, const GlyphField& coverage) {
    // The four texels whose centres surround the middle of the segment. A middle of (10.2, 7.9)
    // gives corner (9, 7), so columns 9 and 10 of rows 7 and 8. The clamp keeps the second row and
    // column inside the field.
    const glm::ivec2 corner =
        glm::clamp(glm::ivec2((segment.From + segment.To) / 2.f - 0.5f), {0, 0}, coverage.Size - 2);
    const std::uint8_t* below = &coverage.Values[corner.y * coverage.Size.x + corner.x];
    const std::uint8_t* above = below + coverage.Size.x;
    return std::min({below[0], below[1], above[0], above[1]}) >= 250;
}

void Approach(const Segment& segment, glm::ivec2 size, std::vector<float>& squaredDistances) {
    const glm::ivec2 min = glm::max(glm::ivec2(glm::min(segment.From, segment.To)) - Spread, 0);
    const glm::ivec2 max = glm::min(glm::ivec2(glm::max(segment.From, segment.To)) + Spread + 1, size);
    const glm::vec2 along = segment.To - segment.From;
    // A dot product with this tells how far along the segment a point lies, 0 at its start and 1
    // at its end. The lower bound avoids a division by zero.
    const glm::vec2 toShare = along / std::max(glm::dot(along, along), 1e-9f);
    for (int y = min.y; y < max.y; ++y) {
        float* row = &squaredDistances[y * size.x];
        for (int x = min.x; x < max.x; ++x) {
            const glm::vec2 offset = glm::vec2(x, y) + 0.5f - segment.From;
            // Beyond an end, the clamp measures to that end point. For a segment from (0, 0) to
            // (4, 0) and the centre (5.5, 2.5), the share 1.375 becomes 1, the gap is (1.5, 2.5)
            // and its square 8.5.
            const glm::vec2 gap = offset - along * glm::clamp(glm::dot(offset, toShare), 0.f, 1.f);
            row[x] = glm::min(row[x], glm::dot(gap, gap));
        }
    }
}

} // namespace

GlyphField GlyphField::Measure(FT_GlyphSlotRec_& slot) {
    FT_BBox box{};
    FT_Outline_Get_CBox(&slot.outline, &box);
    GlyphField field;
    // The division cuts towards zero, and the extra texel makes up for it: -100 units are -1.56
    // texels, cut to -1, and one more gives -2.
    field.Origin = glm::ivec2(box.xMin, box.yMin) / Subtexels - Spread - 1;
    field.Size = glm::ivec2(box.xMax, box.yMax) / Subtexels + Spread + 1 - field.Origin;
    if (slot.outline.n_points == 0 || std::max(field.Size.x, field.Size.y) > LargestSide)
        return {};

    // The values hold the coverage at first. A negative pitch puts the bottom row first.
    field.Values.resize(field.Size.x * field.Size.y);
    const FT_Bitmap coverage{.rows = static_cast<unsigned>(field.Size.y),
                             .width = static_cast<unsigned>(field.Size.x),
                             .pitch = -field.Size.x,
                             .buffer = field.Values.data(),
                             .num_grays = 256,
                             .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Translate(&slot.outline, -field.Origin.x * Subtexels, -field.Origin.y * Subtexels);
    if (FT_Outline_Get_Bitmap(slot.library, &slot.outline, &coverage))
        return {};

    // Texels that no segment reaches keep the full spread and end up as 0 or 255.
    std::vector<float> squaredDistances(field.Values.size(), Spread * Spread);
    for (const Segment& segment : Flattener::Flatten(slot.outline))
        if (!IsBuried(segment, field))
            Approach(segment, field.Size, squaredDistances);
    for (std::size_t i = 0; i < field.Values.size(); ++i) {
        // An edge gives 128, the full spread inside 255.5, cut to 255, and outside 0.5, cut to 0.
        // Coverage is overwritten here, so IsBuried must be done with it.
        const float inside = std::sqrt(squaredDistances[i]) / Spread * (field.Values[i] >= 128 ? 1 : -1);
        field.Values[i] = static_cast<std::uint8_t>(128 + 127.5f * inside);
    }
    return field;
}

} // namespace Engine
