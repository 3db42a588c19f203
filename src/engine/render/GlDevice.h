#pragma once

#include "engine/render/GlProgram.h"
#include "engine/render/RenderPass.h"

#include <map>

namespace Engine {

// Sends prepared passes to OpenGL ES. The context must be current for every call; what the device made goes with it.
class GlDevice {
public:
    GlDevice();

    void Draw(std::span<const RenderPass> passes);
    Bitmap ReadScreen(glm::ivec2 size);

private:
    void Begin(const RenderPass& pass);
    void DrawBatches(const RenderPass& pass);
    // Null binds plain white. A picture drawn `shrunk` gets its smaller levels.
    const GpuTexture& Bind(GlProgram::TextureUnit unit, const Texture* texture, bool shrunk = false);
    void Create(const Texture& texture, bool shrunk);
    void FreeUnusedTextures();

    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::map<std::uint32_t, GlProgram> _programs;
    std::vector<std::shared_ptr<GpuTexture>> _textures;
    Texture _white;
};

} // namespace Engine
