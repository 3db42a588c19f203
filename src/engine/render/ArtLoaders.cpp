#include "engine/content/AssetLoader.h"
#include "engine/content/PackedArt.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

class PageRows final : public PixelRows {
public:
    explicit PageRows(std::shared_ptr<const std::string> bytes) : _bytes(std::move(bytes)), _reader(*_bytes) {}

    void Read(std::span<std::uint8_t> pixels) override { _reader.Read(pixels); }

private:
    std::shared_ptr<const std::string> _bytes;
    PackedImageReader _reader;
};

// A page stays compressed until it is drawn, so a run that draws nothing never pays for it, and it stays so after,
// to be read again should it be drawn shrunk.
std::shared_ptr<Texture> LoadTexture(const AssetSource& source) {
    const PackedImage header = PackedImage::DecodeHeader(source.Bytes);
    auto open = [bytes = std::make_shared<const std::string>(source.Bytes)] {
        return std::make_unique<PageRows>(bytes);
    };
    return std::make_shared<Texture>(glm::ivec2(header.Width, header.Height), std::move(open), header.Repeats,
                                     header.Soft);
}

std::shared_ptr<Sprite> LoadSprite(const AssetSource& source) {
    const PackedSprite packed = PackedSprite::Decode(source.Bytes);
    std::shared_ptr<Texture> page = source.Require<Texture>(packed.Texture);
    const glm::vec2 pixels = page->Size();
    const glm::vec2 size(packed.Width, packed.Height);
    const glm::vec2 min(packed.X, pixels.y - packed.Y - size.y);
    auto sprite = std::make_shared<Sprite>(std::move(page), UvRect{min / pixels, (min + size) / pixels}, packed.Size,
                                           packed.Pivot, packed.Border);
    if (packed.Shown != glm::ivec4(0)) {
        // From the page's top left to the picture's bottom left.
        const glm::vec2 from(packed.Shown.x - packed.X, packed.Y + size.y - packed.Shown.y - packed.Shown.w);
        sprite->Shown = {from / size, (from + glm::vec2(packed.Shown.z, packed.Shown.w)) / size};
    }
    return sprite;
}

ENGINE_ASSET_LOADER("Texture", Texture, LoadTexture);
ENGINE_ASSET_LOADER("Sprite", Sprite, LoadSprite);

} // namespace

} // namespace Engine
