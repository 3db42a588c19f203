#include "engine/render/DetailLevels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

constexpr glm::vec2 ScreenPixelsPerUnit{100, 100};
constexpr glm::vec2 Page{256, 256};

// A batch of one quad that shows all of a picture over that many pixels, turned by `degrees`.
struct OneQuad {
    OneQuad(glm::vec2 pixels, float degrees = 0, std::uint32_t features = 0, float edge = 0) {
        batcher.Reset({-10, -10}, {10, 10});
        const glm::vec2 half = pixels / ScreenPixelsPerUnit / 2.f;
        const float angle = glm::radians(degrees);
        const glm::mat2 turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
        Vertex* vertex =
            batcher.AddQuad({.Features = features}, -glm::abs(half) - 1.f, glm::abs(half) + 1.f, Mixing::None);
        const glm::vec2 corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const glm::vec2 corner : corners)
            *vertex++ = {.Position = turn * (corner * half), .Uv = (corner + 1.f) / 2.f, .Edge = edge};
    }

    Shrink Measure() const { return MeasureShrink(batcher, batcher.All().front(), ScreenPixelsPerUnit, Page, true); }

    Batcher batcher;
};

} // namespace

// The least shrink follows the way that a picture is shrunk least, turned or not; smaller levels are read only where
// a pixel takes more than a few texels in all.
TEST(DetailLevels, ABatchIsMeasuredByHowFarItShrinksItsPicture) {
    struct Case {
        glm::vec2 Pixels;
        float Degrees;
        float Least;
        bool NeedsMipLevels;
    };
    const Case cases[] = {
        {{256, 256}, 0, 1, false}, {{128, 128}, 0, 2, false}, {{64, 64}, 0, 4, true},       {{64, 64}, 30, 4, true},
        {{256, 64}, 0, 1, false},  {{256, 32}, 45, 1, true},  {{512, 512}, 0, 0.5f, false},
    };
    for (const auto& [pixels, degrees, least, mipLevels] : cases) {
        const Shrink shrink = OneQuad(pixels, degrees).Measure();
        EXPECT_NEAR(shrink.Least, least, 1e-3f) << pixels.x << "x" << pixels.y << " at " << degrees;
        EXPECT_EQ(shrink.NeedsMipLevels(Page), mipLevels) << pixels.x << "x" << pixels.y << " at " << degrees;
    }
    // From storage that begins at the half size, the quarter size needs no smaller levels.
    EXPECT_FALSE(OneQuad({64, 64}).Measure().NeedsMipLevels(LevelSize(Page, 2)));
}

// A quad that covers no pixels asks for no detail, and the text of a mixed batch is left to its glyph field.
TEST(DetailLevels, WhatShowsNoArtAsksForNothing) {
    const Shrink none = OneQuad({0, 0}).Measure();
    EXPECT_TRUE(std::isinf(none.Least));
    const Shrink text = OneQuad({64, 64}, 0, ShaderFeature::Mixed, 0.5f).Measure();
    EXPECT_TRUE(std::isinf(text.Least));
    EXPECT_FALSE(text.NeedsMipLevels(Page));
    const Batcher& art = OneQuad({64, 64}).batcher;
    EXPECT_TRUE(std::isinf(MeasureShrink(art, art.All().front(), ScreenPixelsPerUnit, Page, false).Least));
}

TEST(DetailLevels, StorageBeginsAtTheCoarsestLevelThatStillFillsEveryPixel) {
    struct Case {
        float LeastShrink;
        bool Soft;
        glm::ivec2 Size;
        std::optional<int> Stored;
        int Top;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {1, false, Page, {}, 0},   {1.9f, false, Page, {}, 0}, {2, false, Page, {}, 1},    {4, false, Page, {}, 2},
        {16, false, Page, {}, 2},  {inf, false, Page, {}, 2},  {1.43f, true, Page, {}, 1}, {1.43f, false, Page, {}, 0},
        {1.4f, true, Page, {}, 0}, {4, false, Page, 1, 1},     {0.5f, false, Page, 2, 0},  {8, false, {2, 2}, {}, 1},
        {8, false, {1, 1}, {}, 0},
    };
    for (const auto& [least, soft, size, stored, top] : cases)
        EXPECT_EQ(StorageTopFor(least, soft, size, stored), top) << least << (soft ? " soft " : " ") << size.x;
}

TEST(DetailLevels, LevelsAreSizedAsTheDriverSizesThem) {
    EXPECT_EQ(LevelSize({255, 254}, 1), glm::ivec2(127, 127));
    EXPECT_EQ(LevelSize({255, 254}, 2), glm::ivec2(63, 63));
    EXPECT_EQ(LevelSize({1, 4}, 2), glm::ivec2(1, 1));
    EXPECT_EQ(DeepestLevel({4096, 1}), LastMipLevel);
    EXPECT_EQ(DeepestLevel({3, 1}), 1);
}
