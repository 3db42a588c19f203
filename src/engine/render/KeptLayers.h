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

// Adds to `pieces` what is left of `part` around `hole`, and answers whether they meet: if not, it adds nothing.
bool CutAround(const PixelBounds& part, const PixelBounds& hole, std::vector<PixelBounds>& pieces);

// Merges the two parts whose union adds the fewest pixels, while it adds no more than `smallWaste` or there are more
// than `most`.
void MergeParts(std::vector<PixelBounds>& parts, std::int64_t smallWaste, std::size_t most);

// What the screen drew beneath its live part in the frame before, so that a frame can tell where it draws anything
// else there. Its storage lasts from frame to frame.
class KeptLayers {
public:
    // A texture's texels as they stand: the same number, the same texels. Zero for texels that change in this frame,
    // and so for every batch that reads them.
    using ContentOf = FunctionRef<std::uint64_t(const Texture*)>;

    // Where the pixels beneath may differ from the frame before's. A pixel outside meets the same geometry, drawn the
    // same way in the same order, as it did then, or the same opaque cover paints over what it meets.
    struct Change {
        bool Everywhere = true;
        // Rectangles of the screen, which may overlap; none where nothing changed.
        std::span<const PixelBounds> Parts;

        bool IsNone() const { return !Everywhere && Parts.empty(); }
    };

    // Pixels of the screen that a batch paints opaque over whatever it meets. Batches count on across the screen's
    // passes.
    struct Cover {
        std::size_t Batch = 0;
        PixelBounds Pixels;
        // Where in its batch the quad that paints it begins.
        std::size_t First = 0;
    };

    // Takes what lies beneath in `passes`, and with it the batches that the live part begins with while they stay
    // as the frame before drew them. Answers how many batches of its pass that makes.
    std::size_t Take(std::span<const RenderPass> passes, const StillPart& still, Color border, ContentOf content);
    // Where what was taken differs from what the frame before took. A change that a later batch of its pass covers
    // does not show.
    Change Compare(std::span<const Cover> covers = {});
    // Between Take and Compare: whether the batch of this number, counted on across the passes taken, is the same as
    // the frame before's, reading the same texels, and its pass lays it on the same pixels.
    bool Stays(std::size_t batch) const;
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
        // Where the live part began, as the frame named it.
        StillPart Named;
        // Of that pass, how many batches in a row stayed as the frame before drew them, from the first.
        std::size_t Steady = 0;
        std::vector<PassPart> Passes;
        std::vector<BatchPart> Batches;
        // What lies beneath, then the live batches of its last pass.
        std::vector<Vertex> Corners;
        std::vector<std::size_t> FirstCorners;
        std::vector<std::uint64_t> Contents;
        // Nothing was taken.
        bool Empty = true;

        void Clear();
    };

    void TakePass(const RenderPass& pass, std::size_t batches, ContentOf content);
    Change CompareTaken(std::span<const Cover> covers);
    // Whether the batch of this number has the frame before's state and reads the same texels.
    bool SameLook(std::size_t batch) const;
    // And its triangles are the same too.
    bool Unchanged(std::size_t batch) const;
    // Adds what the covers of batches after this one leave of a changed rectangle.
    void AddUncovered(PixelBounds part, std::size_t batch, std::span<const Cover> covers);
    // Adds a changed rectangle, merged with one near it, so that a few rectangles cover everything that changed.
    void AddPart(PixelBounds part);

    Layers _now;
    Layers _before;
    std::vector<PixelBounds> _parts;
    std::vector<PixelBounds> _pieces;
};

} // namespace Engine
