#include "engine/render/Texture.h"

#include "engine/core/Describe.h"

ENGINE_DESCRIBE(Engine::Texture, Engine::Asset) {}
ENGINE_DESCRIBE(Engine::RenderTexture, Engine::Texture) {}
ENGINE_DESCRIBE(Engine::DistanceField, Engine::Texture) {}

namespace Engine {

Texture::Texture(Bitmap bitmap, bool repeats) : _size(bitmap.Size), _repeats(repeats) {
    if (_size.x < 1 || _size.y < 1 || bitmap.Pixels.size() != std::size_t{4} * _size.x * _size.y)
        throw std::invalid_argument("the bitmap's pixels do not match its size");
    _decode = [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); };
}

Texture::Texture(glm::ivec2 size, std::function<Bitmap()> decode, bool repeats)
    : _size(size), _repeats(repeats), _decode(std::move(decode)) {}

Texture::Texture(glm::ivec2 size, Kind kind) : _size(glm::max(size, 1)), _kind(kind) {}

RenderTexture::RenderTexture(glm::ivec2 size) : Texture(size, Kind::RenderTarget) {}

DistanceField::DistanceField(glm::ivec2 size) : Texture(size, Kind::DistanceField) {}

void DistanceField::Write(glm::ivec2 origin, glm::ivec2 size, std::vector<std::uint8_t> values) {
    _pending.push_back({origin, size, std::move(values)});
}

} // namespace Engine
