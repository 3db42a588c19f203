/*
 * Turns paints and local geometry into world-space vertices and hands them to the batcher, leaving
 * out what lies outside the current clip. Reset has to come first, since it puts the view at the
 * bottom of the clip stack that later calls read. Plain sprites go straight to their batch. Other
 * geometry passes through Use, which sets the draw state, tint and mixing that Tinted, MixingOf,
 * Emit and EmitClipped then read, so these hold for one paint until the next Use. Emit drops,
 * passes on whole or cuts the geometry by its bounds.
 */
#include "engine/render/DrawList.h"

#include "engine/render/PaintResolver.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

// Needs at least one vertex, as the first one seeds the bounds. Callers with a list that may be
// empty check it beforehand.
Rect BoundsOf(std::span<const Vertex> vertices) {
    Rect bounds{vertices[0].Position, vertices[0].Position};
    for (const Vertex& vertex : vertices.subspan(1))
        bounds = {glm::min(bounds.Min, vertex.Position), glm::max(bounds.Max, vertex.Position)};
    return bounds;
}

// Unlike glm::abs it does not branch, which turning sprites would mispredict.
glm::vec2 Magnitudes(glm::vec2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}

// False when anything is NaN.
bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: one that
    // ends at 5 misses one that begins at 5.
    return a.Min.x < b.Max.x && a.Max.x > b.Min.x && a.Min.y < b.Max.y && a.Max.y > b.Min.y;
}

// Shared edges count as enclosed here, since geometry that only touches the clip needs no cutting.
bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.Min.x >= outer.Min.x && inner.Max.x <= outer.Max.x && inner.Min.y >= outer.Min.y &&
           inner.Max.y <= outer.Max.y;
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    // The edge comes from the first corner unmixed.
    Vertex vertex{glm::mix(from.Position, to.Position, t), glm::mix(from.Uv, to.Uv, t), {}, from.Edge};
    // Channels are whole numbers, so the added half turns truncation into rounding: halfway from
    // 10 to 13 is 11.5, plus 0.5 gives 12.
    vertex.Color.Channels = glm::mix(glm::vec4(from.Color.Channels), glm::vec4(to.Color.Channels), t) + 0.5f;
    return vertex;
}

// A convex outline, cut by one side of the clip at a time. Each cut answers a new polygon, so that
// cuts can be chained.
struct Polygon {
    // Each of the four cuts adds one corner to a triangle; the rest is room for rounding errors.
    std::array<Vertex, 16> Corners;
    std::size_t Count = 0;

    // Keeps the side of the line on which `sign * (position[axis] - limit)` is not negative.
    Polygon Cut(int axis, float limit, float sign) const {
        Polygon kept;
        // One step may keep a corner and add a crossing, so there must be room for two. An empty
        // polygon skips the loop, and with it the modulo by zero.
        for (std::size_t i = 0; i < Count && kept.Count + 2 <= Corners.size(); ++i) {
            const Vertex& from = Corners[i];
            const Vertex& to = Corners[(i + 1) % Count];
            const float fromSide = sign * (from.Position[axis] - limit);
            const float toSide = sign * (to.Position[axis] - limit);
            // A corner exactly on the line is kept, while the strict test below adds no crossing
            // for it, which would double the corner.
            if (fromSide >= 0)
                kept.Corners[kept.Count++] = from;
            // With limit 5 and sign 1, an edge from 2 to 11 has sides -3 and 6, so t is -3 / -9, a
            // third, and the new corner lands on 2 + 9 / 3 = 5.
            if (fromSide * toSide < 0)
                kept.Corners[kept.Count++] = Between(from, to, Clamp01(fromSide / (fromSide - toSide)));
        }
        return kept;
    }
};

} // namespace

void DrawList::Reset(const Rect& view, const Node* liveFrom) {
    _view = view;
    _liveFrom = liveFrom;
    _beforeLive.reset();
    _batcher.Reset(view.Min, view.Max);
    // The view stays at the bottom until the next Reset, so a stack of one means that nothing has
    // been pushed.
    _clips.assign(1, view);
    _masks.clear();
}

void DrawList::BeginLive() {
    // Enter compares against this pointer, so clearing it makes the live part begin only once per
    // Reset.
    _liveFrom = nullptr;
    _beforeLive = _batcher.All().size();
    _batcher.Close();
}

void DrawList::AddSprite(const Paint& paint, const Affine& toWorld, VertexColor color) {
    if (!paint.Picture)
        return;
    const Sprite& sprite = *paint.Picture;
    // The short way below neither calls Use nor tints, masks or cuts to a pushed clip, so whatever
    // needs one of these goes through AddRect.
    if (paint.HasProperties() || paint.Additive || _clips.size() > 1 || !_masks.empty()) {
        AddRect(paint, toWorld, sprite.Bounds(), color);
        return;
    }

    // Most of a frame is plain sprites, so they go straight to their batch, cut to the part that shows.
    const glm::vec2 size = sprite.WorldSize();
    const glm::vec2 right = toWorld.X * size.x;
    const glm::vec2 up = toWorld.Y * size.y;
    const UvRect& shown = sprite.Shown;
    // Shares of the sprite are measured from its pivot. At width 2, pivot 0.5 and shown from 0.25
    // to 0.75, the corner lies at 2 * (0.25 - 0.5) = -0.5 and the width across is 1.
    const glm::vec2 corner =
        glm::vec2(toWorld.Origin) + right * (shown.Min.x - sprite.Pivot.x) + up * (shown.Min.y - sprite.Pivot.y);
    const glm::vec2 across = right * (shown.Max.x - shown.Min.x);
    const glm::vec2 upward = up * (shown.Max.y - shown.Min.y);
    // The extent of a turned quad along each axis is the sum of its sides' magnitudes. A unit
    // square turned by 45 degrees spans 0.707 + 0.707 = 1.414.
    const Rect bounds = Rect::FromCenter(corner + (across + upward) * 0.5f, Magnitudes(across) + Magnitudes(upward));
    // Only a colour with all four channels at zero is skipped. Zero alpha alone still adds light,
    // as colours are premultiplied.
    if (!Overlap(bounds, _view) || color.Channels == glm::u8vec4(0))
        return;
    const UvRect uv = shown == UvRect{} ? sprite.Uv : UvRect{sprite.Uv.At(shown.Min), sprite.Uv.At(shown.Max)};
    const bool isArt = paint.Image && paint.Image->_kind == Texture::Kind::Picture;
    Vertex* vertices = _batcher.AddQuad({paint.Image}, bounds.Min, bounds.Max, isArt ? Mixing::Art : Mixing::None);
    // The corners go around the quad, the same order that Emit relies on when it splits one into
    // triangles 0, 1, 2 and 2, 3, 0.
    vertices[0] = {corner, uv.Min, color};
    vertices[1] = {corner + upward, {uv.Min.x, uv.Max.y}, color};
    vertices[2] = {corner + upward + across, uv.Max, color};
    vertices[3] = {corner + across, {uv.Max.x, uv.Min.y}, color};
}

void DrawList::AddRect(const Paint& paint, const Affine& toWorld, const Rect& rect, VertexColor color) {
    if (color.Channels == glm::u8vec4(0))
        return;
    // Everything below reads the state and tint that this call sets.
    UvRect uv = Use(paint);
    Rect area = rect;
    // Effects that read the picture elsewhere than where it is drawn may show around it.
    constexpr std::uint32_t ReadsAround = ShaderFeature::Outline | ShaderFeature::Scroll | ShaderFeature::DistanceField;
    // Trimming to the shown part holds only while the paint still reads the picture's own
    // rectangle; where resolving the material changed it, the whole area is drawn.
    if (paint.Picture && paint.Picture->Shown != UvRect{} && uv == paint.Picture->Uv &&
        (_state.Features & ReadsAround) == 0) {
        const UvRect& shown = paint.Picture->Shown;
        area = {rect.Min + shown.Min * rect.Size(), rect.Min + shown.Max * rect.Size()};
        uv = {uv.At(shown.Min), uv.At(shown.Max)};
    }
    if ((_state.Features & ShaderFeature::Outline) && _state.Image) {
        // Room for the outline around the picture.
        const glm::vec2 texels = (uv.Max - uv.Min) * glm::vec2(_state.Image->Size());
        // The outline is as many texels wide on both axes. For 100 by 50 texels and a thickness of
        // 0.1, the reach is 0.1 and 0.2 of the sides, 10 texels each way. Area and coordinates
        // grow by the same shares, so the picture itself stays in place.
        const glm::vec2 reach =
            _batcher.EffectsAt(_state.Effects).OutlineThickness * std::max(texels.x, texels.y) / texels;
        area = {rect.Min - rect.Size() * reach, rect.Max + rect.Size() * reach};
        uv = {uv.At(-reach), uv.At(1.f + reach)};
    }

    // The tint is applied here, so the loop below moves positions only; ToWorld would tint a
    // second time.
    Quad quad = MakeQuad(area.Min, area.Max, uv, Tinted(color));
    for (Vertex& vertex : quad)
        vertex.Position = toWorld.Point(vertex.Position);
    Emit(quad);
}

void DrawList::AddQuads(const Paint& paint, const Affine& toWorld, std::span<const Quad> quads) {
    // The answered rectangle is not used, because the quads bring their own texture coordinates.
    Use(paint);
    // The slices of a large panel are small each, but together they would make a large share of the screen pay for
    // reading two textures. Text costs a mixed batch next to nothing.
    if (_mixing == Mixing::Art && quads.size() > 1) {
        Rect local = BoundsOf(quads[0]);
        for (const Quad& quad : quads.subspan(1)) {
            const Rect bounds = BoundsOf(quad);
            local = {glm::min(local.Min, bounds.Min), glm::max(local.Max, bounds.Max)};
        }
        // Transforming the four corners of the joint local bounds is enough to enclose all the
        // quads in the world, however they are turned.
        const Quad corners = MakeQuad(local.Min, local.Max, {}, {});
        const Rect world = BoundsOf(std::array{ToWorld(toWorld, corners[0]), ToWorld(toWorld, corners[1]),
                                               ToWorld(toWorld, corners[2]), ToWorld(toWorld, corners[3])});
        if (!_batcher.IsSmall(world.Min, world.Max))
            _mixing = Mixing::None;
    }
    for (const Quad& quad : quads)
        Emit(Quad{ToWorld(toWorld, quad[0]), ToWorld(toWorld, quad[1]), ToWorld(toWorld, quad[2]),
                  ToWorld(toWorld, quad[3])});
}

void DrawList::AddTriangles(const Paint& paint, const Affine& toWorld, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices) {
    // Checked before any state changes, since Emit looks the vertices up by index without
    // checking.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](auto index) { return index >= vertices.size(); }))
        throw std::invalid_argument("a triangle is incomplete or names a missing vertex");
    Use(paint);
    _scratch.clear();
    for (const Vertex& vertex : vertices)
        _scratch.push_back(ToWorld(toWorld, vertex));
    Emit(indices);
}

void DrawList::AddMesh(const Paint& paint, const Affine& toWorld, const Mesh& mesh, Color color) {
    if (!mesh.IsValid())
        throw std::invalid_argument("a triangle of the mesh is incomplete or names a missing vertex");
    const UvRect uv = Use(paint);
    _scratch.clear();
    // Mesh coordinates are shares of the paint's part of the texture, unlike those of
    // AddTriangles. A vertex without one reads the middle of that part, and one without a colour
    // takes `color` alone.
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i)
        _scratch.push_back(
            ToWorld(toWorld, {mesh.Positions[i], uv.At(i < mesh.Uvs.size() ? mesh.Uvs[i] : glm::vec2(0.5f)),
                              i < mesh.Colors.size() ? mesh.Colors[i] * color : color}));
    _scratchIndices.assign(mesh.Triangles.begin(), mesh.Triangles.end());
    Emit(_scratchIndices);
}

void DrawList::PushClip(const Rect& rect) {
    // Each entry already holds the intersection with those below it, so only the top needs
    // testing, and a pop restores the clip before.
    _clips.push_back(_clips.back().Intersection(rect));
}

void DrawList::PopClip() {
    // The view must stay, as Emit reads the top without checking.
    if (_clips.size() > 1)
        _clips.pop_back();
}

void DrawList::PushMask(const Sprite& shape, const Affine& toWorld, const Rect& rect, bool inverted) {
    // Maps the unit square onto the rectangle in the world, so the inverse turns a world position
    // into a share of the shape. With no transform and a rectangle from 2 to 6, x = 3 becomes (3 -
    // 2) / 4 = 0.25.
    const Affine placed = toWorld * Affine{{rect.Width(), 0}, {0, rect.Height()}, {rect.Min, 0}};
    const Affine inverse = placed.Inverse();
    // A mask with no area has nothing inside it.
    const glm::mat3x2 fromWorld = placed.Determinant() == 0
                                      ? glm::mat3x2({0, 0}, {0, 0}, {-1, -1})
                                      : glm::mat3x2(inverse.X, inverse.Y, glm::vec2(inverse.Origin));
    _masks.push_back({shape.Page.get(), shape.Uv, fromWorld, inverted});
}

void DrawList::PopMask() {
    if (!_masks.empty())
        _masks.pop_back();
}

void DrawList::DropClipsAndMasks() {
    _clips.resize(1);
    _masks.clear();
}

UvRect DrawList::Use(const Paint& paint) {
    _state = {paint.Image};
    _tint.reset();
    // A mask alone makes a plain paint take the way through UseEffects, which attaches it.
    const bool isPlain = !paint.HasProperties() && _masks.empty();
    const UvRect uv = !isPlain ? UseEffects(paint) : paint.Picture ? paint.Picture->Uv : UvRect{};

    // With premultiplied colours, covering nothing is adding.
    if (paint.Additive || (paint.Surface && paint.Surface->Blend == BlendMode::Additive))
        _tint = glm::vec4(glm::vec3(_tint.value_or(glm::vec4(1))), 0);
    if (_state.Image && _state.Image->_kind == Texture::Kind::DistanceField)
        _state.Features =
            (_state.Features | ShaderFeature::DistanceField) & ~(ShaderFeature::Outline | ShaderFeature::Scroll);

    _mixing = Mixing::None;
    // Geometry with effects of its own never joins a mixed batch.
    if (_state.Image && _state.Effects < 0) {
        if (_state.Features == 0 && _state.Image->_kind == Texture::Kind::Picture)
            _mixing = Mixing::Art;
        else if (_state.Features == ShaderFeature::DistanceField)
            _mixing = Mixing::Text;
    }
    return uv;
}

// A mixed batch tells text from art by the edge, so geometry whose edges say otherwise keeps to plain batches.
Mixing DrawList::MixingOf(std::span<const Vertex> vertices) const {
    // Text needs an edge above zero on every vertex, and art on none; a single vertex that differs
    // decides for all.
    const bool isText = _mixing == Mixing::Text;
    if (_mixing == Mixing::None ||
        std::ranges::any_of(vertices, [&](const Vertex& vertex) { return (vertex.Edge > 0) != isText; }))
        return Mixing::None;
    return _mixing;
}

UvRect DrawList::UseEffects(const Paint& paint) {
    ResolvedPaint resolved = Resolve(paint);
    // The mask is added before the effects are interned, so that it is part of what the index
    // stands for.
    if (!_masks.empty()) {
        resolved.Effects.Features |= ShaderFeature::WorldMask;
        resolved.Effects.Mask = _masks.back();
    }
    const std::uint32_t features = resolved.Effects.Features;
    // An index of -1 stands for no effects, and Use tests for it when choosing the mixing.
    _state = {resolved.Image, features, features ? _batcher.Intern(resolved.Effects) : -1};
    if (resolved.Tint != glm::vec4(1))
        _tint = resolved.Tint;
    return resolved.Uv;
}

VertexColor DrawList::Tinted(VertexColor color) const {
    // Without a tint the colours pass unchanged. A channel of 201 under a tint of 0.5 becomes
    // 100.5, plus 0.5 gives 101; the clamp keeps tints above one from wrapping around.
    if (_tint)
        for (int i = 0; i < 4; ++i)
            color.Channels[i] = Clamp(color.Channels[i] * (*_tint)[i] + 0.5f, 0.f, 255.f);
    return color;
}

Vertex DrawList::ToWorld(const Affine& toWorld, Vertex vertex) const {
    return {toWorld.Point(vertex.Position), vertex.Uv, Tinted(vertex.Color), vertex.Edge};
}

void DrawList::Emit(const Quad& quad) {
    const Rect bounds = BoundsOf(quad);
    if (!Overlap(bounds, _clips.back()))
        return;
    // With only the view on the stack, geometry that crosses its border is passed on whole.
    if (_clips.size() == 1 || Encloses(_clips.back(), bounds)) {
        std::ranges::copy(quad, _batcher.AddQuad(_state, bounds.Min, bounds.Max, MixingOf(quad)));
        return;
    }
    EmitClipped(quad[0], quad[1], quad[2]);
    EmitClipped(quad[2], quad[3], quad[0]);
}

void DrawList::Emit(std::span<const std::uint16_t> indices) {
    if (indices.empty())
        return;
    // Indices were checked against the vertices, so having some means that _scratch is not empty.
    const Rect bounds = BoundsOf(_scratch);
    if (!Overlap(bounds, _clips.back()))
        return;
    if (_clips.size() == 1 || Encloses(_clips.back(), bounds)) {
        _batcher.Add(_state, _scratch, indices, bounds.Min, bounds.Max, MixingOf(_scratch));
        return;
    }
    for (std::size_t i = 0; i < indices.size(); i += 3)
        EmitClipped(_scratch[indices[i]], _scratch[indices[i + 1]], _scratch[indices[i + 2]]);
}

void DrawList::EmitClipped(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Triangles around corner 0 fill a convex polygon. The table serves up to seven corners, three
    // and one for each cut, which make five triangles.
    static constexpr std::uint16_t Fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    const Rect& clip = _clips.back();
    // Sign 1 keeps what lies above a minimum, and -1 what lies below a maximum.
    const Polygon polygon =
        Polygon{{a, b, c}, 3}.Cut(0, clip.Min.x, 1).Cut(0, clip.Max.x, -1).Cut(1, clip.Min.y, 1).Cut(1, clip.Max.y, -1);
    if (polygon.Count < 3)
        return;
    // Limits the corners to what the table covers, should rounding have added more. Five corners
    // use its first 3 * (5 - 2) = 9 indices.
    const std::span corners(polygon.Corners.data(), std::min<std::size_t>(polygon.Count, 7));
    // Measured again after cutting, so the batcher gets the bounds of what is left rather than
    // those of the whole triangle.
    const Rect bounds = BoundsOf(corners);
    _batcher.Add(_state, corners, std::span(Fan, 3 * (corners.size() - 2)), bounds.Min, bounds.Max, MixingOf(corners));
}

} // namespace Engine
