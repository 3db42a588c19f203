/*
 * Draws small sprites with various materials and property blocks and compares pixels of the
 * picture, which tests the effects together with the order in which values override each other.
 * Load supplies the effect materials, and RedOnAPage a picture with green neighbours, so that an
 * effect reading past its edge would show. What a test sets is seen only after the next Shoot; the
 * batching test needs no picture and counts draw calls instead.
 */
#include "engine/content/Content.h"
#include "engine/render/RenderTest.h"

using namespace Engine;
using namespace Testing;

namespace {

class Materials : public RenderTest {
protected:
    // Hands out a copy, so that what a test sets stays off the material that Content returned.
    static std::shared_ptr<Material> Load(const std::string& name) {
        return Content::Get().Load<Material>("materials/" + name)->Copy();
    }

    // The top left quarter of a page, so that effects must find the picture among its neighbours.
    static std::shared_ptr<Sprite> RedOnAPage() {
        auto sprite = Quarters(Red, Green, Green, Green);
        // V grows upwards, so this is the red quarter less one texel (0.01 of 100) along its inner
        // edges, which keeps the green out of it.
        sprite->Uv = {{0, 0.51}, {0.49, 1}};
        return sprite;
    }
};

} // namespace

TEST_F(Materials, RecolourThePictureButNotItsClearParts) {
    const struct {
        const char* Material;
        const char* Property;
        float Value;
        Pixel Expected;
    } cases[] = {
        {"flash", "_FlashAmount", 0, Red},
        {"flash", "_FlashAmount", 0.5, {255, 128, 128, 255}},
        {"fill", "_FillPhase", 1, White},
        {"glow", "_AdditiveIntensity", 0.5, {255, 122, 110, 255}},
        {"grayscale", "_GrayScaleWeight", 1, {76, 76, 76, 255}},
        {"additive", "_Unused", 1, {255, 0, 255, 255}},
        {"dissolve", "_DisProgress", 1, Blue},
    };
    // Blue shows through the clear quarters, and it is what the additive case adds its red to,
    // giving 255, 0, 255.
    View.BackgroundColor = {0, 0, 1, 1};
    SpriteRenderer& renderer = Show(Quarters(Red, {}, {}, {}));
    for (const auto& [material, property, value, expected] : cases) {
        renderer.Material = Load(material);
        renderer.Material->SetFloat(property, value);
        Shoot();
        EXPECT_TRUE(Shows({-0.25, 0.25}, expected)) << material;
        EXPECT_TRUE(Shows({0.25, -0.25}, Blue)) << material;
    }
}

TEST_F(Materials, ABlockWinsOverItsMaterialAndThatOverTheGlobals) {
    const auto white = Square(White);
    const auto shared = std::make_shared<Material>();
    PropertyBlock::Globals().SetColor("_Color", {1, 0, 0, 1});
    // Copied before the shared material gets its green, so this one has no colour of its own and
    // falls back to the global red.
    Show(white, {-2, 0}).Material = shared->Copy();
    shared->SetColor("_Color", {0, 1, 0, 1});
    Show(white).Material = shared;
    SpriteRenderer& own = Show(white, {2, 0});
    own.Material = shared;
    own.Properties.SetColor("_Color", {0, 0, 1, 1});
    Shoot();

    EXPECT_TRUE(Shows({-2, 0}, Red));
    EXPECT_TRUE(Shows({0, 0}, Green));
    EXPECT_TRUE(Shows({2, 0}, Blue));
}

TEST_F(Materials, IdleEffectsBreakNoBatch) {
    const auto red = Square(Red);
    Show(red);
    for (const char* name : {"flash", "fill", "dissolve", "additive"})
        Show(red).Material = Load(name);
    Service<Renderer>().Prepare();
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Materials, DissolvingTakesMoreAndMore) {
    SpriteRenderer& renderer = Show(RedOnAPage());
    // One more than the 400 points sampled, so the first comparison holds even if nothing has
    // dissolved yet.
    int before = 401;
    for (const float progress : {0.01f, 0.35f, 0.6f, 0.99f}) {
        renderer.Properties.SetFloat("_DisProgress", progress);
        Shoot();
        int left = 0;
        // Samples a grid of 20 by 20 points from -0.475 to 0.475; the integer division picks the
        // row.
        for (int i = 0; i < 400; ++i)
            left += At(glm::vec2(i % 20, i / 20) * 0.05f - 0.475f).r > 128;
        EXPECT_LT(left, std::exchange(before, left)) << progress;
    }
    EXPECT_EQ(before, 0);
}

TEST_F(Materials, AnOutlineGoesAroundThePictureAlone) {
    SpriteRenderer& renderer = Show(RedOnAPage());
    renderer.Material = Load("outline");
    renderer.Material->SetFloat("_OutlineThickness", 0.1f);
    Shoot();

    // The picture ends at 0.5 and its outline at 0.6, so 0.55 lies in the outline and 0.65 beyond
    // it.
    EXPECT_TRUE(Shows({0.45, 0}, Red));
    EXPECT_TRUE(Shows({0.55, 0}, White));
    EXPECT_TRUE(Shows({0, -0.55}, White));
    EXPECT_TRUE(Shows({0.65, 0}, Black));
}

TEST_F(Materials, AMaskTextureCoversThePictureOrItsRemappedBounds) {
    SpriteRenderer& renderer = Show(RedOnAPage());
    renderer.Material = std::make_shared<Material>();
    renderer.Material->SetPicture("_MaskTex", Quarters(White, {}, {}, {}));
    renderer.Material->SetKeyword("MASK", true);
    renderer.Sprite->AtlasBounds = UvRect{};
    Shoot();
    EXPECT_TRUE(Shows({-0.25, 0.25}, Red));
    EXPECT_TRUE(Shows({0.25, 0.25}, Black));

    // The mask now spans the page instead of the picture. The point at 0.25, 0.25 lies at about
    // 0.37, 0.88 on the page, within the mask's white quarter.
    renderer.Material->SetKeyword("REMAP_SPRITE_ATLAS_UV", true);
    Shoot();
    EXPECT_TRUE(Shows({0.25, 0.25}, Red));
}

TEST_F(Materials, AnOffsetScrollsThePictureOutOrAround) {
    SpriteRenderer& renderer = Show(RedOnAPage());
    renderer.Material = std::make_shared<Material>();
    // At x = -0.25 the picture is read at 0.25 + 0.7 = 0.95, still inside. At x = 0 it is read at
    // 1.2, which is outside, or 0.2 once it repeats.
    renderer.Material->SetTextureOffset("_MainTex", {0.7, 0});
    Shoot();
    EXPECT_TRUE(Shows({-0.25, 0}, Red));
    EXPECT_TRUE(Shows({0, 0}, Black));

    renderer.Material->SetKeyword("REPEAT", true);
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, Red));
}

TEST_F(Materials, TheBuiltInDummyIsBothASpriteAndATexture) {
    SpriteRenderer& renderer = Show(Content::Get().LoadBuiltIn<Sprite>("Dummy"));
    const auto texture = Content::Get().LoadBuiltIn<Texture>("Dummy");
    ASSERT_TRUE(texture);
    renderer.Properties.SetTexture("_MaskTex", texture);
    // Here a property turns the mask on, with no material or keyword; a white mask leaves the
    // white sprite as it was.
    renderer.Properties.SetFloat("_UseMaskTex", 1);
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, White));
}
