#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/render/Batcher.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <span>

namespace Engine {

class Node;

// What geometry is drawn with. Whatever it points to must live until the frame is drawn.
struct Paint {
    Paint() = default;
    // With no picture, the material's "_MainTex" or else plain white.
    Paint(const Sprite* picture, const Material* material = nullptr, const PropertyBlock* properties = nullptr)
        : Picture(picture), Image(picture ? picture->Page.get() : nullptr), Surface(material), Properties(properties) {}
    Paint(const Texture* image, const Material* material = nullptr, const PropertyBlock* properties = nullptr)
        : Image(image), Surface(material), Properties(properties) {}

    bool HasProperties() const { return Surface || (Properties && !Properties->Empty()); }

    const Sprite* Picture = nullptr;
    const Texture* Image = nullptr;
    const Material* Surface = nullptr;
    const PropertyBlock* Properties = nullptr;
    // Adds light instead of covering, with no material. Batches with everything else on the texture.
    bool Additive = false;
};

// Takes what one camera sees, back to front. Geometry is given in local space with its transform to the world.
// Culling, clipping and batching happen here, and nothing is allocated once the buffers have grown.
class DrawList {
public:
    // Starts again, for a camera that sees `view` of the world. The batches end where `liveFrom` is entered, so that
    // what came before it can be told apart from it and from all that follows.
    void Reset(const Rect& view, const Node* liveFrom = nullptr);
    const Rect& View() const { return _view; }

    // Each drawer enters a node before it draws it, the node of a drawable or any above it.
    void Enter(const Node& node) {
        if (&node == _liveFrom)
            BeginLive();
    }
    // The node given to Reset until it is entered, then null.
    const Node* AwaitedNode() const { return _liveFrom; }
    // How many batches came before that node; none until it is entered.
    std::optional<std::size_t> BatchesBeforeLive() const { return _beforeLive; }

    // The paint's picture at its own size in world units, around its pivot.
    void AddSprite(const Paint& paint, const Affine& toWorld, VertexColor color);
    // The paint's picture, stretched over `rect`.
    void AddRect(const Paint& paint, const Affine& toWorld, const Rect& rect, VertexColor color);
    void AddQuads(const Paint& paint, const Affine& toWorld, std::span<const Quad> quads);
    void AddTriangles(const Paint& paint, const Affine& toWorld, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices);
    void AddMesh(const Paint& paint, const Affine& toWorld, const Mesh& mesh, Color color);

    // Until the matching pop, only what lies in this world rectangle (and in those pushed before) is drawn.
    // Clipping breaks no batch.
    void PushClip(const Rect& rect);
    void PopClip();

    // Until the matching pop, drawing shows only where `shape`, stretched over `rect`, is opaque (or, inverted,
    // where it is not). Only the innermost mask counts.
    void PushMask(const Sprite& shape, const Affine& toWorld, const Rect& rect, bool inverted = false);
    void PopMask();
    // For when whatever pushed them failed half way.
    void DropClipsAndMasks();

    const Batcher& Batches() const { return _batcher; }

private:
    // Chooses the state for what is added next, and answers the part of the texture that the paint shows.
    UvRect Use(const Paint& paint);
    UvRect UseEffects(const Paint& paint);
    Mixing MixingOf(std::span<const Vertex> vertices) const;
    Vertex ToWorld(const Affine& toWorld, Vertex vertex) const;
    VertexColor Tinted(VertexColor color) const;
    void Emit(const Quad& quad);
    // Takes the triangles whose world vertices are in _scratch.
    void Emit(std::span<const std::uint16_t> indices);
    void EmitClipped(const Vertex& a, const Vertex& b, const Vertex& c);
    void BeginLive();

    Rect _view;
    const Node* _liveFrom = nullptr;
    std::optional<std::size_t> _beforeLive;
    Batcher _batcher;
    // The view comes first. It culls, and leaves the cutting to the device.
    std::vector<Rect> _clips;
    std::vector<MaskState> _masks;
    DrawState _state;
    Mixing _mixing = Mixing::None;
    // Multiplies the vertex colours, when the paint has a tint or is additive.
    std::optional<glm::vec4> _tint;
    std::vector<Vertex> _scratch;
    std::vector<std::uint16_t> _scratchIndices;
};

} // namespace Engine
