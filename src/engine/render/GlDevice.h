#pragma once

#include "engine/render/DetailLevels.h"
#include "engine/render/GlProgram.h"
#include "engine/render/PassInlining.h"
#include "engine/render/RenderPass.h"

#include <map>

namespace Engine {

// Sends prepared passes to OpenGL ES. The context must be current for every call; what the device made goes with it.
class GlDevice {
public:
    GlDevice();

    void Draw(std::span<const RenderPass> passes, Color border);
    Bitmap ReadScreen(glm::ivec2 size);

private:
    void Begin(const RenderPass& pass);
    void DrawBatches(const RenderPass& pass, const Placement& place);
    void DrawBatch(const RenderPass& pass, const Batcher::Batch& batch, const Placement& place, std::size_t offset,
                   bool& blends);
    void DrawInlined(const InlinedPass& inlined, const RenderPass& screen);
    // Whether an opaque upright quad of the pass covers all of the rectangle, in pixels from its viewport's corner.
    bool CoversOpaquely(const RenderPass& pass, const Placement& place, glm::ivec2 min, glm::ivec2 size) const;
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
};

} // namespace Engine
