#pragma once

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <span>

namespace Engine {

struct GpuTexture;

// A picture's pixels in the form that Bitmap has, handed out a strip of rows at a time, top row first. A large page
// then never lies whole in memory beside the device's copy.
class PixelRows {
public:
    virtual ~PixelRows() = default;
    // Fills `pixels` with the rows that follow. Throws when the picture is damaged.
    virtual void Read(std::span<std::uint8_t> pixels) = 0;
};

// Reaches the graphics device when it is first drawn, so it can be made and measured with no device at all.
class Texture : public Asset {
public:
    ENGINE_OBJECT(Texture);

    explicit Texture(Bitmap bitmap, bool repeats = false);
    // `open` runs when the texture is first drawn, and again the first time that it is drawn shrunk: only then are
    // its smaller levels made. A texture first drawn only shrunk is kept without the detail that no pixel shows, and
    // opened again the first time that it is drawn with more. A `soft` one, a picture with no outline to blur, is
    // read from the level nearest to the screen's detail even where that level is a little coarser.
    Texture(glm::ivec2 size, std::function<std::unique_ptr<PixelRows>()> open, bool repeats, bool soft = false);

    glm::ivec2 Size() const { return _size; }
    bool Repeats() const { return _repeats; }

protected:
    enum class Kind { Picture, RenderTarget, DistanceField };

    Texture(glm::ivec2 size, Kind kind);

private:
    friend class GlDevice;
    friend class DrawList;

    glm::ivec2 _size;
    Kind _kind = Kind::Picture;
    bool _repeats = false;
    bool _soft = false;
    // Kept only while it can be opened again.
    mutable std::function<std::unique_ptr<PixelRows>()> _open;
    bool _opensAgain = false;
    // Shared with the device, which frees it once the texture is gone.
    mutable std::shared_ptr<GpuTexture> _gpu;
};

// What a camera draws into in place of the screen.
class RenderTexture final : public Texture {
public:
    ENGINE_OBJECT(RenderTexture);

    // The size is in canvas units. The device keeps as many pixels as the screen can show of it.
    explicit RenderTexture(glm::ivec2 size);
};

// One channel of distances to an outline, filled piece by piece. It is drawn in the vertices' colour up to their Edge.
class DistanceField final : public Texture {
public:
    ENGINE_OBJECT(DistanceField);

    // The values run from 0, this many texels outside the shape, to 1 as far inside it.
    static constexpr int Spread = 12;

    explicit DistanceField(glm::ivec2 size);

    // `values` has the bottom row first, and `origin` is from the bottom left.
    void Write(glm::ivec2 origin, glm::ivec2 size, std::vector<std::uint8_t> values);

private:
    friend class GlDevice;

    struct Patch {
        glm::ivec2 Origin;
        glm::ivec2 Size;
        std::vector<std::uint8_t> Values;
    };

    mutable std::vector<Patch> _pending;
};

} // namespace Engine
