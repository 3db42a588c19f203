/*
 * Checks effects that animate shader values, on sprites, meshes and widgets. Renderers receive the
 * values in their own property block, widgets in a render material separate from the one they
 * share. The tests advance a known number of frames, each 1/60 second, and compare the values with
 * the point that the animation should have reached.
 */
#include "engine/ui/Image.h"
#include "kit/effects/material/MaterialUpdater.h"
#include "support/SceneTest.h"

using namespace Engine;
using namespace Ostrel;

using MaterialEffectsTest = Testing::SceneTest;

TEST_F(MaterialEffectsTest, APassEndsExactlyOnItsLastValueAndOnlyALoopTurnsBack) {
    Node& root = Make(R"({"Children": [
        {"Components": {"SpriteRenderer": {}, "MaterialUpdater": {"_duration": 0.025, "_isDissolve": true}}},
        {"Components": {"SpriteRenderer": {}, "ColorUpdater": {"_duration": 0.025, "_colorType": "Dissolve"}}},
        {"Components": {"MeshRenderer": {}, "MaterialUpdater": {"_loop": true, "_isDissolve": true, "_disProgress": "Linear",
            "_isColor": true, "_colorType": "Gradient", "_gradient": ["#000000", "#ffffff"], "_isOutline": true}}},
        {"Components": {"MaterialUpdater": {"_duration": 0, "_loop": true, "_isColor": true, "_isAdditive": true}}}]})");
    // 75 frames are 1.25 seconds, a quarter into the second pass of the looping child. Its
    // dissolve runs backwards there and reads 0.75, while its gradient colour reads 0.25. The last
    // child loops with a duration of 0 and just has to get through these frames.
    RunFrames(75);
    const auto properties = [&](int child) { return root.Child(child).Get<Drawable>()->Properties; };
    EXPECT_EQ(properties(0).GetFloat("_DisProgress"), 1);
    EXPECT_EQ(properties(1).GetFloat("_DisProgress"), 1);
    EXPECT_NEAR(properties(2).GetFloat("_DisProgress"), 0.75, 1e-4);
    EXPECT_NEAR(properties(2).GetColor("_Color").r, 0.25, 1e-4);
    EXPECT_FLOAT_EQ(properties(2).GetFloat("_OutlineThickness"), 0.025F);
    EXPECT_FALSE(properties(2).Find("_OutlineWidth"));
}

TEST_F(MaterialEffectsTest, ChangingDirectionKeepsTheLookAndStoppingDropsIt) {
    Node& node = Make(
        R"({"Components": {"Image": {}, "MaterialUpdater": {"_isGrayscale": true, "_grayScaleWeight": "Linear"}}})");
    auto& updater = *node.Get<MaterialUpdater>();
    const auto after = [&](int frames) {
        RunFrames(frames);
        // Fetches the material anew for each reading, as the widget may have replaced it in the
        // meantime.
        return node.Get<Image>()->RenderMaterial()->GetFloat("_GrayScaleWeight");
    };
    // 18 frames are 0.3 of the one-second pass. Rewinding for 6 frames takes 0.1 away, pausing
    // holds 0.2, and playing goes on from there without a jump.
    EXPECT_NEAR(after(18), 0.3, 1e-4);
    updater.REWIND();
    EXPECT_NEAR(after(6), 0.2, 1e-4);
    updater.PAUSE();
    EXPECT_NEAR(after(6), 0.2, 1e-4);
    updater.PLAY();
    EXPECT_NEAR(after(6), 0.3, 1e-4);
    EXPECT_EQ(after(60), 1);
    // The pass had reached its end, so PLAY starts over from 0 and 6 frames give 0.1. STOP then
    // removes the effect and the value reads 0.
    updater.PLAY();
    EXPECT_NEAR(after(6), 0.1, 1e-4);
    updater.STOP();
    EXPECT_EQ(after(6), 0);
}

TEST_F(MaterialEffectsTest, AWidgetsEffectsStayOutOfTheMaterialThatItShares) {
    Node& node = Make(R"({"Components": {"Image": {"Material": "materials/dissolve"}, "MaterialMask": {},
        "ColorUpdater": {"_colorType": "Additive", "_additiveIntensity": 0.5}}})");
    RunFrames();
    const Image& image = *node.Get<Image>();
    // A weak pointer does not keep the material alive, so its expiry proves that disabling the
    // node released it.
    const std::weak_ptr<Material> first = image.RenderMaterial();
    node.SetActive(false);
    node.SetActive(true);
    RunFrames();
    EXPECT_TRUE(first.expired());
    // Both effects must be applied again to the new material after the node is enabled, not just
    // the one that happens to run last.
    EXPECT_EQ(image.RenderMaterial()->GetFloat("_AdditiveIntensity"), 0.5F);
    EXPECT_EQ(image.RenderMaterial()->GetTexture("_MaskTex"), Sprite::Dummy()->Page);
    // Image.Material is the shared asset. A value or keyword written there would show on every
    // other widget that uses it.
    EXPECT_FALSE(image.Material->Find("_AdditiveIntensity") || image.Material->HasKeyword("MASK"));
}

TEST_F(MaterialEffectsTest, AScrollingTextureKeepsItsMaterialsTiling) {
    Node& node = Make(R"({"Components": {"SpriteRenderer": {"Material": {"Vectors": {"_AdditiveTex_ST": [2, 3, 0, 0]}}},
        "MaterialUpdater": {"_isTextureOffset": true, "_textureOffsetX": 0.5, "_textureOffsetY": 0.25}}})");
    RunFrames();
    // The first two numbers are the tiling, taken over from the material; the last two are the
    // offset. Writing the offset alone would lose the tiling, because the four are one vector.
    EXPECT_EQ(node.Get<Drawable>()->Properties.GetVector("_AdditiveTex_ST"), glm::vec4(2, 3, 0.5F, 0.25F));
}

TEST_F(MaterialEffectsTest, AtlasBoundsAndGlobalsReachWhatIsShared) {
    Node& node = Make(R"({"Components": {"SpriteRenderer": {"Sprite": "art/ui/badge", "Material": "materials/glow"},
        "SpriteAtlasUVRemapper": {}, "GlobalShaderProperties": {"_EnvIntensity": 3}}})");
    RunFrames();
    const auto& renderer = *node.Get<SpriteRenderer>();
    // Here the effect does write to shared objects: the bounds go to the sprite and the keyword to
    // the material, so others using them see the change.
    EXPECT_EQ(renderer.Sprite->AtlasBounds, renderer.Sprite->Uv);
    EXPECT_TRUE(renderer.Material->HasKeyword("REMAP_SPRITE_ATLAS_UV"));
    EXPECT_EQ(PropertyBlock::Globals().GetFloat("_EnvIntensity"), 3);

    // The node has no sprite renderer. The component must report that as an error and carry on
    // without one.
    Make(R"({"Components": {"AtlasUVSetter": {}}})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("sprite renderer is missing")));
}
