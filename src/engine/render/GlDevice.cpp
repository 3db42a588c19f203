#include "engine/render/GlDevice.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstddef>

namespace Engine {

struct GpuTexture {
    GLuint Name = 0;
    // For a render target, with the size it was last given.
    GLuint Framebuffer = 0;
    glm::ivec2 TargetSize{};
    // Of a picture's storage, once it has some.
    int Levels = 0;
    // Every texel has full alpha, so whatever is drawn from it alone covers what lies beneath.
    bool Opaque = false;
};

namespace {

// Deeper levels would mix the pictures of an atlas.
constexpr int LastMipLevel = 2;

void DescribeAttribute(GLuint index, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // The API takes the offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

void Clear(VertexColor color) {
    const glm::vec4 channels = glm::vec4(color.Channels) / 255.f;
    glClearColor(channels.r, channels.g, channels.b, channels.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

float Area(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Whether any of the batch's art is drawn at less than half its size, where bilinear filtering begins to sparkle.
// Choosing among mip levels makes a software renderer half as slow again, so other batches do without.
bool NeedsMipLevels(const Batcher& batcher, const Batcher::Batch& batch, glm::vec2 pixelsPerUnit) {
    constexpr float MostTexelsInAPixel = 4.6f;
    const glm::vec2 texels = batch.State.Image->Size();
    const float limit = MostTexelsInAPixel * pixelsPerUnit.x * pixelsPerUnit.y / (texels.x * texels.y);
    const std::span indices = batch.Indices();
    const bool mixed = batch.State.Features & ShaderFeature::Mixed;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex& a = batcher.Vertices()[indices[i]];
        // The text of a mixed batch reads its glyph field.
        if (mixed && a.Edge > 0)
            continue;
        const Vertex& b = batcher.Vertices()[indices[i + 1]];
        const Vertex& c = batcher.Vertices()[indices[i + 2]];
        if (Area(a.Uv, b.Uv, c.Uv) > limit * Area(a.Position, b.Position, c.Position))
            return true;
    }
    return false;
}

int LevelCount(glm::ivec2 size) {
    const int deepest = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))) - 1;
    return std::min(LastMipLevel, deepest) + 1;
}

bool IsOpaque(const Bitmap& bitmap) {
    for (std::size_t alpha = 3; alpha < bitmap.Pixels.size(); alpha += 4)
        if (bitmap.Pixels[alpha] != 255)
            return false;
    return true;
}

// Whether the batch covers what lies beneath wherever it draws, so that it can be drawn without blending, which
// spares a software renderer from reading the screen back. Effects and distance fields may always leave gaps.
bool IsOpaque(const Batcher& batcher, const Batcher::Batch& batch, const GpuTexture& image) {
    if (!image.Opaque || batch.State.Features != 0)
        return false;
    return std::ranges::all_of(batch.Indices(),
                               [&](std::uint32_t index) { return batcher.Vertices()[index].Color.Channels.a == 255; });
}

// Rows of a page read and sent at once: a page's pixels never lie whole in memory beside the driver's copy.
constexpr int StripRows = 64;
static_assert(StripRows % (1 << LastMipLevel) == 0, "a strip halves down to the last level");

// Storage of the exact size, so that the driver never holds a second copy while it makes the mip levels. Answers
// whether the picture is opaque.
bool UploadRows(PixelRows& rows, glm::ivec2 size, int levels) {
    bool opaque = true;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // Halving on the CPU gives what the driver would, and spares a software renderer from compiling its blits for
    // each new shape of texture. A side that does not halve evenly is left to the driver.
    const int unit = 1 << (levels - 1);
    const bool halves = size.x % unit == 0 && size.y % unit == 0;
    for (int top = 0; top < size.y; top += StripRows) {
        Bitmap strip{{size.x, std::min(StripRows, size.y - top)}, {}};
        strip.Pixels.resize(std::size_t{4} * strip.Size.x * strip.Size.y);
        rows.Read(strip.Pixels);
        opaque = opaque && IsOpaque(strip);
        strip.FlipRows();
        // The device's rows run bottom up.
        int bottom = size.y - top - strip.Size.y;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, strip.Size.x, strip.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.Pixels.data());
        for (int level = 1; halves && level < levels; ++level) {
            strip = strip.Halved();
            bottom /= 2;
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, bottom, strip.Size.x, strip.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                            strip.Pixels.data());
        }
    }
    if (!halves && levels > 1)
        glGenerateMipmap(GL_TEXTURE_2D);
    return opaque;
}

void MakeName(GpuTexture& gpu, bool repeats) {
    if (gpu.Name)
        glDeleteTextures(1, &gpu.Name);
    glGenTextures(1, &gpu.Name);
    glBindTexture(GL_TEXTURE_2D, gpu.Name);
    const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

// Smaller levels cost a third again, so a picture that can be read again has them only once it is drawn shrunk: then
// it is read anew into storage that has them.
void UploadPicture(const Texture& texture, GpuTexture& gpu, std::function<std::unique_ptr<PixelRows>()>& open,
                   bool opensAgain, bool shrunk) {
    const int levels = shrunk || !opensAgain ? LevelCount(texture.Size()) : 1;
    if (gpu.Levels > 0)
        MakeName(gpu, texture.Repeats());
    try {
        gpu.Opaque = UploadRows(*open(), texture.Size(), levels);
        gpu.Levels = levels;
    } catch (const std::exception& error) {
        Log::Error("The texture \"{}\" cannot be drawn: {}", texture.Address(), error.what());
        // Storage once made keeps its size.
        MakeName(gpu, texture.Repeats());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, "\0\0\0");
        gpu.Levels = 1;
        gpu.Opaque = false;
        open = nullptr;
    }
    if (levels == LevelCount(texture.Size()))
        open = nullptr;
}

} // namespace

GlDevice::GlDevice() : _white(Bitmap::Filled({1, 1}, {255, 255, 255, 255})) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(Vertex, Edge));
}

void GlDevice::Draw(std::span<const RenderPass> passes) {
    FreeUnusedTextures();
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const auto drawPasses = [&](bool ontoTextures) {
        for (const RenderPass& pass : passes) {
            if ((pass.Target != nullptr) == ontoTextures) {
                Begin(pass);
                DrawBatches(pass);
            }
        }
    };
    drawPasses(true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(Color{0, 0, 0, 1});
    drawPasses(false);
}

Bitmap GlDevice::ReadScreen(glm::ivec2 size) {
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    bitmap.FlipRows();
    return bitmap;
}

void GlDevice::Begin(const RenderPass& pass) {
    if (pass.Target) {
        Bind(GlProgram::ImageUnit, pass.Target);
        GpuTexture& target = *pass.Target->_gpu;
        if (!target.Framebuffer)
            glGenFramebuffers(1, &target.Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
        if (target.TargetSize != pass.TargetSize) {
            target.TargetSize = pass.TargetSize;
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pass.TargetSize.x, pass.TargetSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         nullptr);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Name, 0);
            Clear(Color{0, 0, 0, 0});
        }
    }

    const glm::ivec2 min = glm::round(pass.Viewport.Min * glm::vec2(pass.TargetSize));
    const glm::ivec2 size = glm::ivec2(glm::round(pass.Viewport.Max * glm::vec2(pass.TargetSize))) - min;
    glViewport(min.x, min.y, size.x, size.y);
    // Drawing with premultiplied colours over an opaque background leaves it opaque.
    if (pass.Target)
        pass.Target->_gpu->Opaque =
            pass.Background && pass.Background->Channels.a == 255 && min == glm::ivec2(0) && size == pass.TargetSize;
    if (!pass.Background)
        return;
    if (size != pass.TargetSize) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(min.x, min.y, size.x, size.y);
    }
    Clear(*pass.Background);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::DrawBatches(const RenderPass& pass) {
    const Batcher& batcher = pass.List.Batches();
    glBufferData(GL_ARRAY_BUFFER, batcher.Vertices().size_bytes(), batcher.Vertices().data(), GL_STREAM_DRAW);

    std::size_t indexBytes = 0;
    for (const Batcher::Batch& batch : batcher.All())
        indexBytes += batch.Indices().size_bytes();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, nullptr, GL_STREAM_DRAW);
    std::size_t offset = 0;
    for (const Batcher::Batch& batch : batcher.All()) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, batch.Indices().size_bytes(), batch.Indices().data());
        offset += batch.Indices().size_bytes();
    }

    const glm::vec2 pixelsPerUnit = pass.Viewport.Size() * glm::vec2(pass.TargetSize) / pass.List.View().Size();
    const glm::vec2 scale = 2.f / pass.List.View().Size();
    const glm::vec4 view(scale, -pass.List.View().Center() * scale);
    offset = 0;
    bool blends = true;
    for (const Batcher::Batch& batch : batcher.All()) {
        const DrawState& state = batch.State;
        // A texture cannot be read while it is drawn into.
        const bool readsTarget = pass.Target && state.Image == pass.Target;
        const bool picture = state.Image && state.Image->_kind == Texture::Kind::Picture;
        const bool shrunk = picture && NeedsMipLevels(batcher, batch, pixelsPerUnit);
        const GpuTexture& image = Bind(GlProgram::ImageUnit, state.Image, shrunk);
        std::uint32_t features = state.Features;
        if (picture) {
            const bool mipmapped = shrunk && image.Levels > 1;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            features |= mipmapped ? ShaderFeature::MipLevels : 0;
        }
        if (const bool opaque = !readsTarget && IsOpaque(batcher, batch, image); opaque == blends) {
            blends = !opaque;
            blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        }
        GlProgram& program = _programs.try_emplace(features, features).first->second;
        program.Use(view);
        if (state.Effects >= 0) {
            const Effects& effects = batcher.EffectsAt(state.Effects);
            program.Apply(effects);
            Bind(GlProgram::GlowUnit, effects.GlowTexture.Image);
            Bind(GlProgram::MaskUnit, effects.MaskTexture.Image);
            Bind(GlProgram::WorldMaskUnit, effects.Mask.Image);
        }
        if (features & ShaderFeature::Mixed)
            Bind(GlProgram::FieldUnit, state.Field);
        if (!readsTarget)
            glDrawElements(GL_TRIANGLES, batch.Indices().size(), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr): buffer offset
        offset += batch.Indices().size_bytes();
    }
    glEnable(GL_BLEND);
}

const GpuTexture& GlDevice::Bind(GlProgram::TextureUnit unit, const Texture* texture, bool shrunk) {
    if (!texture)
        texture = &_white;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!texture->_gpu)
        Create(*texture, shrunk);
    else if (shrunk && texture->_open)
        UploadPicture(*texture, *texture->_gpu, texture->_open, texture->_opensAgain, true);
    else
        glBindTexture(GL_TEXTURE_2D, texture->_gpu->Name);

    if (texture->_kind != Texture::Kind::DistanceField)
        return *texture->_gpu;
    auto& pending = static_cast<const DistanceField*>(texture)->_pending;
    for (const DistanceField::Patch& patch : pending)
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.Origin.x, patch.Origin.y, patch.Size.x, patch.Size.y, GL_RED,
                        GL_UNSIGNED_BYTE, patch.Values.data());
    pending.clear();
    return *texture->_gpu;
}

void GlDevice::Create(const Texture& texture, bool shrunk) {
    GpuTexture& gpu = *(texture._gpu = _textures.emplace_back(std::make_shared<GpuTexture>()));
    MakeName(gpu, texture.Repeats());

    const glm::ivec2 size = texture.Size();
    switch (texture._kind) {
    case Texture::Kind::Picture:
        UploadPicture(texture, gpu, texture._open, texture._opensAgain, shrunk);
        break;
    case Texture::Kind::DistanceField:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                     std::vector<std::uint8_t>(std::size_t(size.x) * size.y).data());
        break;
    case Texture::Kind::RenderTarget:
        // Clear until a camera draws into it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, "\0\0\0");
        break;
    }
}

void GlDevice::FreeUnusedTextures() {
    std::erase_if(_textures, [](const std::shared_ptr<GpuTexture>& texture) {
        if (texture.use_count() > 1)
            return false;
        glDeleteFramebuffers(1, &texture->Framebuffer);
        glDeleteTextures(1, &texture->Name);
        return true;
    });
}

} // namespace Engine
