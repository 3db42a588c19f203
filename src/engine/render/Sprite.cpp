/*
 * Builds sprites from a whole texture or a part of one, and keeps one shared white placeholder in
 * a service.
 */
#include "engine/render/Sprite.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"

ENGINE_DESCRIBE(Engine::Sprite, Engine::Asset) {}

namespace Engine {

namespace {

struct DummySprite {
    std::shared_ptr<Sprite> Picture =
        std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap::Filled({32, 32}, glm::u8vec4(255))));
};

} // namespace

// Size reads the member Page, not the moved-from parameter; this relies on Page being declared
// before Size.
Sprite::Sprite(std::shared_ptr<Texture> page, glm::vec2 pivot)
    : Page(std::move(page)), Size(Page ? glm::vec2(Page->Size()) : glm::vec2(0)), Pivot(pivot) {}

Sprite::Sprite(std::shared_ptr<Texture> page, UvRect uv, glm::vec2 size, glm::vec2 pivot, glm::vec4 border)
    : Page(std::move(page)), Uv(uv), Size(size), Pivot(pivot), Border(border) {}

const std::shared_ptr<Sprite>& Sprite::Dummy() {
    return Service<DummySprite>().Picture;
}

// Rounding removes the float error of normalised coordinates. Without a page the rectangle is
// zero.
Rect Sprite::TextureRect() const {
    const glm::vec2 pixels = Page ? Page->Size() : glm::ivec2(0);
    return {glm::round(Uv.Min * pixels), glm::round(Uv.Max * pixels)};
}

} // namespace Engine
