/*
 * Holds the processor side of textures: a way to open the pixels, or a list of patches waiting to
 * be uploaded. Making a texture does no graphics work.
 */
#include "engine/render/Texture.h"

#include "engine/core/Describe.h"

#include <algorithm>

ENGINE_DESCRIBE(Engine::Texture, Engine::Asset) {}
ENGINE_DESCRIBE(Engine::RenderTexture, Engine::Texture) {}
ENGINE_DESCRIBE(Engine::DistanceField, Engine::Texture) {}

namespace Engine {

namespace {

// Gives its pixels once, and frees them with itself.
class BitmapRows final : public PixelRows {
public:
    explicit BitmapRows(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    void Read(std::span<std::uint8_t> pixels) override {
        // _next never passes the size, so the subtraction cannot wrap. A request that is too long
        // throws before anything is copied.
        if (pixels.size() > _bitmap.Pixels.size() - _next)
            throw std::out_of_range("more rows asked for than the bitmap has");
        std::copy_n(_bitmap.Pixels.begin() + static_cast<std::ptrdiff_t>(_next), pixels.size(), pixels.begin());
        _next += pixels.size();
    }

private:
    Bitmap _bitmap;
    std::size_t _next = 0;
};

} // namespace

Texture::Texture(Bitmap bitmap, bool repeats) : _size(bitmap.Size), _repeats(repeats) {
    // Starting from a size_t keeps the whole product from overflowing int.
    if (_size.x < 1 || _size.y < 1 || bitmap.Pixels.size() != std::size_t{4} * _size.x * _size.y)
        throw std::invalid_argument("the bitmap's pixels do not match its size");
    // The first call moves the bitmap out, so this opener works once, and _opensAgain stays false
    // to say so. The constructor below takes an opener that can be run repeatedly.
    _open = [bitmap = std::move(bitmap)]() mutable { return std::make_unique<BitmapRows>(std::move(bitmap)); };
}

Texture::Texture(glm::ivec2 size, std::function<std::unique_ptr<PixelRows>()> open, bool repeats, bool soft)
    : _size(size), _repeats(repeats), _soft(soft), _open(std::move(open)), _opensAgain(true) {}

// Sizes below 1 are raised to 1 here, while the bitmap constructor rejects them.
Texture::Texture(glm::ivec2 size, Kind kind) : _size(glm::max(size, 1)), _kind(kind) {}

RenderTexture::RenderTexture(glm::ivec2 size) : Texture(size, Kind::RenderTarget) {}

DistanceField::DistanceField(glm::ivec2 size) : Texture(size, Kind::DistanceField) {}

// Only queues the patch. Patches stay in the order written, which matters where they overlap.
void DistanceField::Write(glm::ivec2 origin, glm::ivec2 size, std::vector<std::uint8_t> values) {
    _pending.push_back({origin, size, std::move(values)});
}

} // namespace Engine
