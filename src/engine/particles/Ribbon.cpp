/*
 * Turns a run of points into a strip of quads and queues it with the ribbon's picture, material
 * and colours. Each point's share of the total length picks its width, colour and place in the
 * picture, so uneven spacing does not stretch them.
 */
#include "engine/particles/Ribbon.h"

#include "engine/core/Describe.h"
#include "engine/render/DrawList.h"

namespace Engine {

void Ribbon::SetStartColor(Color color) {
    std::vector<Gradient::Stop> stops(Colors.Stops().begin(), Colors.Stops().end());
    // A second stop keeps the end colour; with one stop alone, the new colour would fill the whole
    // band.
    if (stops.size() < 2)
        stops = {{0, color}, {1, Colors.Evaluate(1)}};
    stops.front().Value = color;
    Colors = Gradient(std::move(stops));
}

void Ribbon::DrawAlong(DrawList& list, std::span<const glm::vec2> worldPoints) {
    float length = 0;
    for (std::size_t i = 1; i < worldPoints.size(); ++i)
        length += glm::distance(worldPoints[i - 1], worldPoints[i]);
    // Shares divide by the length, so fewer than two points, coinciding points and NaN stop here.
    if (!(length > 0) || !std::isfinite(length))
        return;

    const UvRect uv = Sprite ? Sprite->Uv : UvRect();
    _quads.clear();
    float covered = 0;
    Vertex lastBelow;
    Vertex lastAbove;
    for (std::size_t i = 0; i < worldPoints.size(); ++i) {
        const glm::vec2 point = worldPoints[i];
        const glm::vec2 arriving = point - worldPoints[i > 0 ? i - 1 : i];
        const glm::vec2 leaving = worldPoints[std::min(i + 1, worldPoints.size() - 1)] - point;
        covered += glm::length(arriving);
        const float share = covered / length;

        // A corner faces the mean of its two directions: arriving (1, 0) and leaving (0, 1) give a
        // diagonal.
        const glm::vec2 along = Normalized(Normalized(arriving) + Normalized(leaving));
        const glm::vec2 side = glm::vec2(-along.y, along.x) * (Width * WidthCurve.Evaluate(share) / 2);
        const VertexColor color = Colors.Evaluate(share);
        const Vertex below{point - side, uv.At({share, 0}), color};
        const Vertex above{point + side, uv.At({share, 1}), color};
        if (i > 0)
            _quads.push_back({lastBelow, lastAbove, above, below});
        lastBelow = below;
        lastAbove = above;
    }

    Paint paint(Sprite.get(), Material.get(), &Properties);
    paint.Additive = Additive;
    list.AddQuads(paint, Affine(), _quads);
}

ENGINE_DESCRIBE(Engine::Ribbon, Drawable) {
    ENGINE_FIELDS(Width, WidthCurve, Colors, Sprite, Additive);
}

}
