#include "engine/content/AssetLoader.h"
#include "engine/content/PackedArt.h"
#include "engine/render/Sprite.h"

namespace Engine {

namespace {

// A page stays compressed until it is drawn, so a run that draws nothing never pays for it.
std::shared_ptr<Texture> LoadTexture(const AssetSource& source) {
    const PackedImage header = PackedImage::DecodeHeader(source.Bytes);
    auto decode = [bytes = std::string(source.Bytes)] {
        PackedImage image = PackedImage::Decode(bytes);
        return Bitmap{{image.Width, image.Height}, std::move(image.Pixels)};
    };
    return std::make_shared<Texture>(glm::ivec2(header.Width, header.Height), std::move(decode), header.Repeats);
}

std::shared_ptr<Sprite> LoadSprite(const AssetSource& source) {
    const PackedSprite packed = PackedSprite::Decode(source.Bytes);
    std::shared_ptr<Texture> page = source.Require<Texture>(packed.Texture);
    const glm::vec2 pixels = page->Size();
    const glm::vec2 size(packed.Width, packed.Height);
    const glm::vec2 min(packed.X, pixels.y - packed.Y - size.y);
    return std::make_shared<Sprite>(std::move(page), UvRect{min / pixels, (min + size) / pixels}, packed.Size,
                                    packed.Pivot, packed.Border);
}

ENGINE_ASSET_LOADER("Texture", Texture, LoadTexture);
ENGINE_ASSET_LOADER("Sprite", Sprite, LoadSprite);

} // namespace

} // namespace Engine
