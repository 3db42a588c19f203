/*
 * Gives rendering tests a camera, sprites in plain colours and checks on the pixels of a captured
 * frame. A test fills the scene through Show or a Sketch, calls Shoot to store the frame in Shot,
 * and then asks about world positions, which At turns into pixels through View. The checks read
 * the stored frame, so a change to the scene needs another Shoot before it can be seen.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <span>

namespace Testing {

using Pixel = glm::u8vec4;

inline constexpr Pixel Black{0, 0, 0, 255};
inline constexpr Pixel White{255, 255, 255, 255};
inline constexpr Pixel Red{255, 0, 0, 255};
inline constexpr Pixel Green{0, 255, 0, 255};
inline constexpr Pixel Blue{0, 0, 255, 255};

// Draws whatever a test tells it to.
class Sketch final : public Engine::Drawable {
public:
    explicit Sketch(std::function<void(Engine::DrawList&)> draw) : _draw(std::move(draw)) {}

private:
    void Draw(Engine::DrawList& list) override { _draw(list); }

    std::function<void(Engine::DrawList&)> _draw;
};

// A main camera at the origin, with 100 pixels to a world unit.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        View.IsMain = true;
        // The orthographic size is half the height of the view in world units: 640 pixels give
        // 3.2, thus 6.4 units of 100 pixels each.
        View.OrthographicSize = View.PixelRect().Height() / 200;
    }

    // One world unit square, each quarter in its own colour.
    static std::shared_ptr<Engine::Sprite> Quarters(Pixel topLeft, Pixel topRight, Pixel bottomLeft,
                                                    Pixel bottomRight) {
        // Pixels must start out empty, because the colours are appended, row by row from the top.
        Engine::Bitmap bitmap{{100, 100}};
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const Pixel pixel = y < 50 ? (x < 50 ? topLeft : topRight) : (x < 50 ? bottomLeft : bottomRight);
                bitmap.Pixels.insert(bitmap.Pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
            }
        }
        return std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture>(std::move(bitmap)));
    }

    static std::shared_ptr<Engine::Sprite> Square(Pixel color) { return Quarters(color, color, color, color); }

    static Engine::SpriteRenderer& Show(std::shared_ptr<Engine::Sprite> sprite, glm::vec2 position = {},
                                        Engine::Node* parent = nullptr) {
        Engine::Node& node = Engine::Node::Create("Sprite", parent);
        node.SetPosition(position);
        auto& renderer = node.Add<Engine::SpriteRenderer>();
        renderer.Sprite = std::move(sprite);
        return renderer;
    }

    void Shoot() { Shot = Engine::Service<Engine::Renderer>().Capture(); }
    static int DrawCalls() { return Engine::Service<Engine::Renderer>().Stats().DrawCalls; }

    // Uses the camera as it stands now, so it must not have moved since Shoot. The position has to
    // lie within the shot.
    Pixel At(glm::vec2 world) const {
        const glm::ivec2 point = View.WorldToScreen(world);
        // Screen points count up from the bottom and bitmap rows down from the top: in a shot 640
        // high, point 0 is row 639.
        return Shot.At(point.x, Shot.Size.y - 1 - point.y);
    }

    testing::AssertionResult Shows(glm::vec2 world, Pixel expected) const {
        const Pixel actual = At(world);
        // Each channel, alpha included, may be off by up to 3. The bytes are widened first, since
        // 0 - 3 would wrap round to 253.
        if (glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(actual) - glm::ivec4(expected)), glm::ivec4(3))))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << fmt::format("the pixel is {} {} {} {}", actual.r, actual.g, actual.b, actual.a);
    }

    // Every tenth of a unit from `from` up to `to` shows the last of `drawn` that covers it, or black.
    void ExpectLayered(std::span<const std::pair<Engine::Rect, Pixel>> drawn, glm::vec2 from, glm::vec2 to) const {
        for (float y = from.y; y < to.y; y += 0.1f) {
            for (float x = from.x; x < to.x; x += 0.1f) {
                Pixel expected = Black;
                // Goes through the areas in drawing order, and a later one replaces an earlier one
                // without blending, so the colours given should be opaque.
                for (const auto& [area, color] : drawn)
                    expected = area.Contains({x, y}) ? color : expected;
                // Leaves only this method at the first wrong pixel; the calling test goes on.
                ASSERT_TRUE(Shows({x, y}, expected)) << x << ", " << y;
            }
        }
    }

    // Created once the EngineTest base is constructed and before the constructor body, which sets
    // it up.
    Engine::Camera& View = Engine::Node::Create("Camera").Add<Engine::Camera>();
    Engine::Bitmap Shot;
};

} // namespace Testing
