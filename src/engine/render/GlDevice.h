#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/GlProgram.h"
#include "engine/render/KeptLayers.h"
#include "engine/render/PassInlining.h"
#include "engine/render/RenderPass.h"

#include <map>

namespace Engine {

// Sends prepared passes to OpenGL ES. The context must be current for every call; what the device made goes with it.
class GlDevice {
public:
    GlDevice();

    // What a frame took from the picture kept beneath its live part.
    struct Kept {
        // Shown from it.
        std::size_t Batches = 0;
        // Its pixels that were drawn again.
        std::int64_t DrawnAgain = 0;
    };

    // What lies beneath `still` on the screen is shown from the picture of it kept from the frame before, while it is
    // the same. With none, that picture goes.
    Kept Draw(std::span<const RenderPass> passes, Color border, std::optional<StillPart> still = {});
    Bitmap ReadScreen(glm::ivec2 size);

private:
    // What a frame does with the picture of what lies beneath its live part.
    enum class Keeping { None, DrawAnew, Fill, Show };

    // The background is left out where the first `covering` batches cover it.
    void Begin(const RenderPass& pass, std::size_t covering = SIZE_MAX);
    void DrawBatches(const RenderPass& pass, const Placement& place, std::size_t first = 0,
                     std::size_t last = SIZE_MAX);
    void DrawScreen(std::span<const RenderPass> passes, Color border, std::optional<StillPart> still, Keeping keeping);
    void DrawBeneath(std::span<const RenderPass> passes, Color border, const StillPart& still);
    void ClearBorder(std::span<const RenderPass> passes, Color border);
    // Takes in the batches that the live part begins with while they stay the same.
    Keeping Judge(std::span<const RenderPass> passes, StillPart& still, Color border);
    // Notes the textures that the batch reads which change as it binds them.
    void NoteRenewals(const Batcher& batcher, const Batcher::Batch& batch);
    void FindCovers(std::span<const RenderPass> passes, const StillPart& still);
    void SplitAtCovers(const PixelBounds& part);
    void Uncover(const PixelBounds& part);
    // The live part, where it has a large cover, drawn apart around it and within it.
    void DrawLive(std::span<const RenderPass> passes, const RenderPass& pass, const StillPart& still);
    // Of the live batches up to the cover's, those triangles that reach the part, and within `cover` only those that
    // it does not paint over.
    void TakeLiveTriangles(const RenderPass& pass, std::size_t first, std::size_t coverBatch, const PixelBounds& part,
                           const KeptLayers::Cover* cover);
    // Takes in the batch's triangles that reach the part, less those that `hidden` finds painted over where they
    // reach it; it is told where in the batch each begins.
    void TakeTriangles(const RenderPass& pass, const Batcher::Batch& batch, const PixelBounds& part,
                       FunctionRef<bool(std::size_t, const PixelBounds&)> hidden);
    void SendPartIndices();
    std::uint64_t ContentOf(const Texture* texture, std::span<const RenderPass> passes) const;
    // Cuts what is drawn to these pixels of the target and to those being drawn again in the kept picture.
    void Scissor(std::optional<PixelBounds> bounds);
    void KeepScreen(glm::ivec2 size);
    void CopyKept(bool fromScreen, std::optional<PixelBounds> part);
    void FreeKept();
    void DrawBatch(const RenderPass& pass, const Batcher::Batch& batch, const Placement& place, std::size_t offset,
                   bool& blends, std::size_t count);
    // Of the batches beneath, the triangles that reach the part, for DrawBatches to draw alone.
    void TakePartsTriangles(std::span<const RenderPass> passes, const StillPart& still, const PixelBounds& part);
    void DrawInlined(const InlinedPass& inlined, const RenderPass& screen);
    // Whether an opaque upright quad of the pass covers all of the rectangle, in pixels from its viewport's corner.
    bool CoversOpaquely(const RenderPass& pass, const Placement& place, glm::ivec2 min, glm::ivec2 size,
                        std::size_t batches = SIZE_MAX) const;
    void Upload(const Batcher& batcher);
    const InlinedPass* InlinedAs(const RenderPass& pass) const;
    // Finds how far the frame shrinks each batch's picture, and so how much detail it asks of each picture that could
    // still be read with more than it has.
    void MeasureDetail(std::span<const RenderPass> passes);
    // As MeasureDetail found it; none for a batch that reads no picture.
    Shrink ShrinkOf(const Batcher::Batch& batch) const;
    // The picture's level that its storage will begin with once it is bound for this frame.
    int StorageTop(const Texture& texture) const;
    // Null binds plain white. A picture drawn `shrunk` gets its smaller levels, and one whose storage begins below
    // level `top` is read again from there.
    GpuTexture& Bind(GlProgram::TextureUnit unit, const Texture* texture, bool shrunk = false, int top = 0);
    // Whether Bind would read the picture anew, into storage of another size.
    static bool RereadsPicture(const Texture& texture, bool shrunk, int top);
    void Create(const Texture& texture, bool shrunk, int top);
    void FreeUnusedTextures();

    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::map<std::uint32_t, GlProgram> _programs;
    std::vector<std::shared_ptr<GpuTexture>> _textures;
    // For each such picture, the least that the frame shrinks it, in texels of its full size to a pixel.
    std::vector<std::pair<const Texture*, float>> _leastShrink;
    std::vector<std::pair<const Batcher::Batch*, Shrink>> _shrinks;
    // Of the frame being drawn.
    std::vector<InlinedPass> _inlined;
    // The fence of the frame before, which the next one waits for.
    void* _lastFrame = nullptr;
    Texture _white;
    // The picture of what lay beneath the live part, while one stands, and what it was drawn from.
    KeptLayers _keptLayers;
    unsigned _keptTexture = 0;
    unsigned _keptFramebuffer = 0;
    glm::ivec2 _keptSize{};
    bool _keptFilled = false;
    // The parts of the kept picture to draw again in this frame, none for all; and the one being drawn.
    std::vector<PixelBounds> _refills;
    std::optional<PixelBounds> _refill;
    std::vector<PixelBounds> _copies;
    // Of the part being drawn again: where each batch beneath has its triangles that reach it in `_partIndexBuffer`.
    struct PartRun {
        const Batcher::Batch* Batch = nullptr;
        std::size_t Offset = 0;
        std::size_t Count = 0;
    };
    std::vector<PartRun> _partRuns;
    std::vector<std::uint32_t> _partIndices;
    unsigned _partIndexBuffer = 0;
    std::vector<const Texture*> _renewing;
    std::vector<KeptLayers::Cover> _covers;
    std::vector<KeptLayers::Cover> _liveCovers;
    // Of every batch, with those of the frame before.
    std::vector<KeptLayers::Cover> _found;
    std::vector<KeptLayers::Cover> _foundBefore;
    // Parts of the kept picture left as they were while the live part hid them; and those of this frame.
    std::vector<PixelBounds> _stale;
    std::vector<PixelBounds> _hidden;
    std::vector<PixelBounds> _pieces;
    std::vector<PixelBounds> _around;
    // The batcher whose geometry the buffers hold.
    const Batcher* _uploaded = nullptr;
};

} // namespace Engine
