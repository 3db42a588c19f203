#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/render/RenderPass.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Where the screen's drawing divides into what lies beneath and what is live: the screen's passes before `Pass`, and
// the first `Batches` of that one, lie beneath.
struct StillPart {
    std::size_t Pass = 0;
    std::size_t Batches = 0;
};

// What the screen drew beneath its live part in the frame before, so that a frame can tell where it draws anything
// else there. Its storage lasts from frame to frame.
class KeptLayers {
public:
    // A texture's texels as they stand: the same number, the same texels. Zero for texels that change in this frame,
    // and so for every batch that reads them.
    using ContentOf = FunctionRef<std::uint64_t(const Texture*)>;

    // Where the pixels beneath may differ from the frame before's. A pixel outside meets the same geometry, drawn the
    // same way in the same order, as it did then.
    struct Change {
        bool Everywhere = true;
        // Rectangles of the screen, which may overlap; none where nothing changed.
        std::span<const PixelBounds> Parts;

        bool IsNone() const { return !Everywhere && Parts.empty(); }
    };

    // Takes what lies beneath in `passes`, and answers where it differs from what the frame before took.
    Change Take(std::span<const RenderPass> passes, const StillPart& still, Color border, ContentOf content);
    // Until the next Take, everything differs. Lets go of the storage.
    void Forget();

private:
    // The textures that a batch reads, each in its place.
    static constexpr std::size_t Reads = 5;

    struct PassPart {
        glm::ivec2 TargetSize{};
        Rect Viewport;
        Rect View;
        std::optional<VertexColor> Background;
        std::size_t Batches = 0;

        bool operator==(const PassPart&) const = default;
    };
    struct BatchPart {
        DrawState State;
        Effects Look;
        // Three for each triangle.
        std::size_t Corners = 0;

        bool operator==(const BatchPart&) const = default;
    };
    struct Layers {
        Color Border;
        std::vector<PassPart> Passes;
        std::vector<BatchPart> Batches;
        std::vector<Vertex> Corners;
        std::vector<std::uint64_t> Contents;
        // Nothing was taken.
        bool Empty = true;

        void Clear();
    };

    void TakePass(const RenderPass& pass, std::size_t batches, ContentOf content);
    Change Compare();
    // Adds a changed rectangle, merged with one near it, so that a few rectangles cover everything that changed.
    void AddPart(PixelBounds part);

    Layers _now;
    Layers _before;
    std::vector<PixelBounds> _parts;
};

} // namespace Engine
