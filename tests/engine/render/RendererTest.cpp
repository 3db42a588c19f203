#include "engine/content/Content.h"
#include "engine/render/RenderTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <random>

using namespace Engine;
using namespace Testing;

using Rendering = RenderTest;

TEST_F(Rendering, SpritesAreUprightFlippedAndBlended) {
    View.BackgroundColor = {0, 0, 1, 1};
    const auto picture = Quarters(Red, Green, White, {0, 0, 0, 0});
    Show(picture, {-2, 0});
    Show(picture).FlipX = true;
    Show(picture, {2, 0}).Color = {1, 1, 1, 0.5f};
    Shoot();

    EXPECT_TRUE(Shows({-2.25, 0.25}, Red));
    EXPECT_TRUE(Shows({-1.75, -0.25}, Blue));
    EXPECT_TRUE(Shows({-0.25, 0.25}, Green));
    EXPECT_TRUE(Shows({1.75, 0.25}, {128, 0, 127, 255}));
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Rendering, PackedArtComesFromTheRightPartOfItsPage) {
    Show(Content::Get().Load<Sprite>("art/ui/button_green"), {0, 2});
    Show(Content::Get().Load<Sprite>("art/ui/button_red"), {0, -2});
    Shoot();

    EXPECT_GT(At({0, 2}).g, At({0, 2}).r + 50);
    EXPECT_GT(At({0, -2}).r, At({0, -2}).g + 50);
}

TEST_F(Rendering, OrderIsLayerThenOrderThenDepthThenAge) {
    SpriteRenderer& red = Show(Square(Red));
    SpriteRenderer& green = Show(Square(Green));
    const auto expectOnTop = [&](Pixel color) {
        Shoot();
        return Shows({0, 0}, color);
    };

    EXPECT_TRUE(expectOnTop(Green));
    green.GetNode().SetPosition({0, 0, 1});
    EXPECT_TRUE(expectOnTop(Red));
    red.SortingOrder = -1;
    EXPECT_TRUE(expectOnTop(Green));
    red.SetSortingLayer("Foreground");
    EXPECT_TRUE(expectOnTop(Red));
    red.GetNode().DestroyNow();
    EXPECT_TRUE(expectOnTop(Green));
}

TEST_F(Rendering, ASortingGroupIsDrawnAsOne) {
    auto& outer = Node::Create().Add<SortingGroup>();
    auto& inner = Node::Create("Inner", &outer.GetNode()).Add<SortingGroup>();
    Show(Square(Red), {}, &inner.GetNode()).SortingOrder = 100;
    Show(Square(Green), {0.5, 0}, &outer.GetNode()).SortingOrder = 50;
    Show(Square(Blue), {0, 0.5}).SortingOrder = 1;

    Shoot();
    EXPECT_TRUE(Shows({-0.25, -0.25}, Red));
    EXPECT_TRUE(Shows({0.25, -0.25}, Green));
    EXPECT_TRUE(Shows({0.25, 0.25}, Blue));

    outer.SetEnabled(false);
    Shoot();
    EXPECT_TRUE(Shows({0.25, 0.25}, Green));
}

// The members are kept from frame to frame, so each way of changing the hierarchy must reach them.
TEST_F(Rendering, AGroupFollowsItsHierarchyFromFrameToFrame) {
    auto& group = Node::Create().Add<SortingGroup>();
    group.SortingOrder = 2;
    SpriteRenderer& red = Show(Square(Red), {}, &group.GetNode());
    SpriteRenderer& green = Show(Square(Green), {}, &group.GetNode());
    SpriteRenderer& blue = Show(Square(Blue));
    blue.SortingOrder = 1;
    const auto onTop = [&] {
        Shoot();
        return At({0, 0});
    };

    EXPECT_EQ(onTop(), Green);
    blue.GetNode().SetParent(&group.GetNode());
    EXPECT_EQ(onTop(), Blue) << "ranked among the members";
    blue.SortingOrder = 0;
    EXPECT_EQ(onTop(), Blue) << "the last in the hierarchy";
    blue.GetNode().MoveToFirst();
    EXPECT_EQ(onTop(), Green);
    green.GetNode().SetActive(false);
    EXPECT_EQ(onTop(), Red);
    red.GetNode().SetParent(nullptr);
    EXPECT_EQ(onTop(), Blue) << "the group is above what left it";
    red.SortingOrder = 3;
    EXPECT_EQ(onTop(), Red);
}

// More groups than the queue looks ahead, each drawn from deep below it, in overlapping pairs that move and swap, with
// a plain sprite between the two of each pair.
TEST_F(Rendering, ACrowdOfGroupsIsDrawnWhereAndInTheOrderItHasNow) {
    constexpr int Pairs = 12;
    std::vector<SortingGroup*> groups;
    std::vector<SpriteRenderer*> between;
    for (int i = 0; i < 2 * Pairs; ++i) {
        auto& group = Node::Create().Add<SortingGroup>();
        Node* below = &group.GetNode();
        for (int depth = 0; depth < 4; ++depth)
            below = &Node::Create("Level", below);
        Show(Square(i % 2 ? Red : Green), {}, below);
        groups.push_back(&group);
        if (i % 2 == 0) {
            between.push_back(&Show(Square(Blue)));
            between.back()->SortingOrder = 1;
        }
    }
    const auto place = [](int pair, float shift) {
        return glm::vec2(static_cast<float>(pair % 3) * 1.5f - 1.5f + shift,
                         static_cast<float>(pair / 3) * 1.5f - 2.25f);
    };

    for (const float shift : {0.0f, 0.25f}) {
        for (int i = 0; i < 2 * Pairs; ++i) {
            groups[i]->GetNode().SetPosition(place(i / 2, shift));
            // Red over blue over green first, then green over blue over red.
            groups[i]->SortingOrder = (i % 2 == 0) == (shift > 0) ? 2 : 0;
            between[i / 2]->GetNode().SetPosition(place(i / 2, shift));
        }
        Shoot();
        for (int pair = 0; pair < Pairs; ++pair)
            EXPECT_TRUE(Shows(place(pair, shift) + 0.375f, shift > 0 ? Green : Red)) << pair;
    }
}

TEST_F(Rendering, ACameraDrawsItsLayersIntoItsTexture) {
    const Layer battle("Battle");
    auto& camera = Node::Create().Add<Camera>();
    camera.Target = std::make_shared<RenderTexture>(glm::ivec2(200, 200));
    camera.OrthographicSize = 1;
    camera.Depth = 5;
    camera.BackgroundColor = Color::White();
    camera.Layers.Bits = battle.Bit();
    View.Layers.Bits = ~battle.Bit();
    Node& quarters = Show(Quarters(Red, Green, Blue, Black)).GetNode();
    quarters.SetLayer(battle);
    Show(std::make_shared<Sprite>(camera.Target), {0, 3});
    Shoot();

    EXPECT_TRUE(Shows({-0.25, 3.25}, Red));
    EXPECT_TRUE(Shows({-0.25, 2.75}, Blue));
    EXPECT_TRUE(Shows({0.75, 3.75}, White));
    EXPECT_TRUE(Shows({-0.25, 0.25}, Black));

    quarters.SetLayer(Layer());
    Shoot();
    EXPECT_TRUE(Shows({-0.25, 3.25}, White)) << "the cameras follow a change of layer";
    EXPECT_TRUE(Shows({-0.25, 0.25}, Red));
}

// A camera's texture that the screen shows once is drawn straight onto the screen; it must look as the texture would.
TEST_F(Rendering, ACameraTextureShownOnceLooksAsWhenItIsCopied) {
    const Layer battle("Battle");
    auto& camera = Node::Create().Add<Camera>();
    camera.Target = std::make_shared<RenderTexture>(glm::ivec2(300, 200));
    camera.OrthographicSize = 1;
    camera.BackgroundColor = {0.2f, 0.4f, 0.6f, 1};
    camera.Layers.Bits = battle.Bit();
    View.Layers.Bits = ~battle.Bit();
    Show(Quarters(Red, Green, Blue, {0, 0, 0, 0}), {0.3f, -0.2f}).GetNode().SetLayer(battle);
    Show(Square(White), {-1.2f, 0.6f}).GetNode().SetLayer(battle);
    const auto shown = std::make_shared<Sprite>(camera.Target);
    Show(shown, {0.5f, 2});
    Shoot();
    const Bitmap once = Shot;

    // A second reader keeps the texture drawn and copied.
    Show(shown, {0, -3}).Color = {1, 1, 1, 0.99f};
    Shoot();
    int differing = 0;
    for (int y = 0; y < Shot.Size.y / 2; ++y)
        for (int x = 0; x < Shot.Size.x; ++x)
            differing += glm::any(
                glm::greaterThan(glm::abs(glm::ivec4(Shot.At(x, y)) - glm::ivec4(once.At(x, y))), glm::ivec4(3)));
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(Shows({0.5f - 1.25f, 2.75f}, White));
}

// Opaque art is drawn without blending, so only what truly covers may skip it.
TEST_F(Rendering, OnlyWhatIsOpaqueEverywhereCoversWithoutBlending) {
    View.BackgroundColor = {0, 0, 1, 1};
    const auto red = Square(Red);
    Show(red, {-2, 0});
    Show(red, {0, 0}).Color = {1, 1, 1, 0.5f};
    Show(Quarters(Red, Red, Red, {0, 0, 0, 0}), {2, 0});

    // A texture cleared with a clear colour stays see-through where nothing was drawn.
    const Layer battle("Battle");
    auto& camera = Node::Create().Add<Camera>();
    camera.Target = std::make_shared<RenderTexture>(glm::ivec2(200, 200));
    camera.OrthographicSize = 1;
    camera.Depth = 5;
    camera.BackgroundColor = {0, 0, 0, 0};
    camera.Layers.Bits = battle.Bit();
    View.Layers.Bits = ~battle.Bit();
    Show(Square(Green)).GetNode().SetLayer(battle);
    Show(std::make_shared<Sprite>(camera.Target), {0, 3});
    Shoot();

    EXPECT_TRUE(Shows({-2, 0}, Red));
    EXPECT_TRUE(Shows({0, 0}, {128, 0, 127, 255}));
    EXPECT_TRUE(Shows({2.25, -0.25}, Blue));
    EXPECT_TRUE(Shows({0, 3}, Green));
    EXPECT_TRUE(Shows({0.75, 3.75}, Blue));
}

// Opaque art over a whole view spares its clear, so the clear must show wherever the art falls short by a pixel.
TEST_F(Rendering, TheBackgroundShowsWhereOpaqueArtFallsShortOfTheView) {
    const Rect view = View.WorldRect();
    SpriteRenderer& art = Show(Square(Red), view.Center());
    for (const float shortBy : {0.f, 0.03f}) {
        art.GetNode().SetScale(view.Size() - glm::vec2(0, shortBy));
        for (const Color background : {Color{0, 0, 1, 1}, Color{0, 1, 0, 1}}) {
            View.BackgroundColor = background;
            Shoot();
            EXPECT_EQ(Shot.At(0, 0), shortBy > 0 ? Pixel(VertexColor(background).Channels) : Red) << shortBy;
            EXPECT_EQ(Shot.At(0, Shot.Size.y / 2), Red);
        }
    }
}

// A texel for a pixel is read with the nearest filter; anything less square is still filtered.
TEST_F(Rendering, OnlyTexelsLaidSquareOnPixelsAreReadUnfiltered) {
    Bitmap bitmap{{100, 100}};
    for (int i = 0; i < 100 * 100; ++i) {
        const Pixel pixel = i % 2 ? Green : Red;
        bitmap.Pixels.insert(bitmap.Pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
    const auto stripes = std::make_shared<Sprite>(std::make_shared<Texture>(std::move(bitmap)));
    Show(stripes, {0, 2});
    Show(stripes, {0.005f, -2});
    Shoot();

    const glm::ivec2 column = View.WorldToScreen({0, 2});
    EXPECT_NE(Shot.At(column.x, Shot.Size.y - 1 - column.y), Shot.At(column.x + 1, Shot.Size.y - 1 - column.y));
    EXPECT_TRUE(Shows({0, 2}, Red) || Shows({0, 2}, Green));
    EXPECT_TRUE(Shows({0, -2}, {128, 128, 0, 255}));
}

namespace {

// Clear but for a block of colour whose edges are half covered, and the part of it that shows, block-aligned as
// the packer widens it.
std::shared_ptr<Sprite> Framed() {
    Bitmap bitmap{{64, 64}};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 21 && x < 35 && y >= 18 && y < 30;
            const bool edge = x == 21 || x == 34 || y == 18 || y == 29;
            const auto alpha = std::uint8_t(!inside ? 0 : edge ? 128 : 255);
            bitmap.Pixels.insert(bitmap.Pixels.end(),
                                 {std::uint8_t(x * 7 % 256 * alpha / 255), std::uint8_t(y * 9 % 256 * alpha / 255),
                                  std::uint8_t(alpha / 2), alpha});
        }
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(bitmap)));
}
const UvRect FramedShown{{16 / 64.f, 28 / 64.f}, {40 / 64.f, 52 / 64.f}};

int LargestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = a.Pixels.size() == b.Pixels.size() ? 0 : 256;
    for (std::size_t i = 0; i < std::min(a.Pixels.size(), b.Pixels.size()); ++i)
        largest = std::max(largest, std::abs(a.Pixels[i] - b.Pixels[i]));
    return largest;
}

} // namespace

// Turned, stretched, at fractions of a pixel and shrunk far enough to read smaller levels, a trimmed sprite draws
// what the whole one does.
TEST_F(Rendering, ATrimmedSpriteDrawsTheSamePixelsThroughASmallerQuad) {
    View.BackgroundColor = {0.2f, 0.3f, 0.4f, 1};
    const auto picture = Framed();
    Show(picture, {-1.5f, 3});
    Node& turned = Show(picture, {0.503f, 2.2f}).GetNode();
    turned.SetAngle(30);
    turned.SetScale(glm::vec2(2.3f, 1.7f));
    Show(picture, {1.5f, -2}).GetNode().SetScale(0.3f);
    Show(picture, {-1.5f, -2}).GetNode().SetScale(0.45f);
    Show(picture, {0, -3.5f}).FlipX = true;
    // Clipped, it takes the way that effects do.
    Node::Create().Add<Sketch>([&](DrawList& list) {
        list.PushClip({{-2.4f, -0.9f}, {2.4f, 0.1f}});
        list.AddSprite(Paint(picture.get()), Affine::Compose({0, -0.5f, 0}, {0, 0, -15}, glm::vec3(1.2f)), {});
        list.PopClip();
    });
    Shoot();
    const Bitmap whole = Shot;
    picture->Shown = FramedShown;
    Shoot();
    EXPECT_LE(LargestDifference(whole, Shot), 1);

    DrawList list;
    list.Reset({{-5, -5}, {5, 5}});
    list.AddSprite(Paint(picture.get()), Affine{}, {});
    ASSERT_EQ(list.Batches().Vertices().size(), 4);
    const auto& corners = list.Batches().Vertices();
    EXPECT_NEAR(corners[0].Position.x, (FramedShown.Min.x - 0.5f) * 0.64f, 1e-5);
    EXPECT_NEAR(corners[2].Position.y, (FramedShown.Max.y - 0.5f) * 0.64f, 1e-5);
    EXPECT_EQ(corners[2].Uv, FramedShown.Max);
}

// Only a plain stretch is trimmed: borders, tiles and fills would lay the picture out anew over a smaller part.
TEST_F(Rendering, EveryImageModeDrawsTheSameTrimmedOrNot) {
    View.BackgroundColor = {0.2f, 0.3f, 0.4f, 1};
    const auto picture = Framed();
    const auto bordered = Framed();
    bordered->Border = {24, 24, 24, 24};
    Node& page = Node::Create("Page");
    page.Add<Canvas>();
    const auto place = [&](std::shared_ptr<Sprite> sprite, ImageMode mode, glm::vec2 position) -> Image& {
        Node& node = Node::Create("Image", &page);
        UiRect::Of(node).SetSize({150, 110});
        UiRect::Of(node).SetAnchoredPosition(position);
        Image& image = node.Add<Image>();
        image.Sprite = std::move(sprite);
        image.Mode = mode;
        return image;
    };
    place(picture, ImageMode::Plain, {-100, 300});
    place(bordered, ImageMode::Sliced, {100, 300});
    place(bordered, ImageMode::Tiled, {-100, 150});
    place(bordered, ImageMode::Filled, {100, 150}).FillAmount = 0.6f;
    Image& radial = place(picture, ImageMode::Filled, {-100, 0});
    radial.Fill = FillDirection::Clockwise;
    radial.FillAmount = 0.7f;
    Image& straight = place(picture, ImageMode::Filled, {100, 0});
    straight.Fill = FillDirection::Left;
    straight.FillAmount = 0.45f;
    place(picture, ImageMode::Plain, {-100, -150}).PreserveAspect = true;
    place(bordered, ImageMode::Sliced, {100, -150}).GetNode().Add<ImageGradient>().To = Color::White();
    Shoot();
    const Bitmap whole = Shot;
    picture->Shown = FramedShown;
    bordered->Shown = FramedShown;
    Shoot();
    EXPECT_LE(LargestDifference(whole, Shot), 1);
}

TEST_F(Rendering, AViewportLeavesTheRestBlack) {
    View.Viewport = {{0.5, 0}, {1, 0.5}};
    View.BackgroundColor = {0, 1, 0, 1};
    View.GetNode().SetPosition(glm::vec2(10, 20));
    Show(Square(Red), {11, 22});
    Shoot();

    EXPECT_EQ(Shot.At(10, 10), Black);
    EXPECT_EQ(Shot.At(Shot.Size.x - 5, Shot.Size.y - 5), Green);
    EXPECT_TRUE(Shows({11, 22}, Red));
    EXPECT_NEAR(glm::distance(View.ScreenToWorld(View.WorldToScreen({11, 22})), {11, 22}), 0, 1e-4);
}

// The camera takes the frame for the screen, and the border colour fills the rest.
TEST_F(Rendering, AScreenWiderThanTheWidestShapeShowsAFrameInTheMiddle) {
    Engine::OffscreenDisplay& display = GetPlatform().GetDisplay();
    display.WidestAspect = 0.5f;
    Engine::Service<Engine::Renderer>().Border = {0, 0, 1, 1};
    View.BackgroundColor = {0, 1, 0, 1};
    for (const auto& [size, frame] : {std::pair(glm::ivec2(401, 200), Engine::Rect{{150, 0}, {250, 200}}),
                                      {glm::ivec2(100, 300), Engine::Rect{{0, 0}, {100, 300}}}}) {
        display.Resize(size);
        Shoot();
        EXPECT_EQ(display.Frame(), frame);
        EXPECT_EQ(View.PixelRect(), frame);
        EXPECT_EQ(Shot.At(static_cast<int>(frame.Min.x) + 1, 100), Green);
        EXPECT_EQ(Shot.At(static_cast<int>(frame.Max.x) - 1, 100), Green);
        EXPECT_EQ(Shot.At(0, 100), frame.Min.x > 0 ? Blue : Green);
        EXPECT_EQ(Shot.At(size.x - 1, 100), frame.Min.x > 0 ? Blue : Green);
    }
}

TEST_F(Rendering, SlicingKeepsCornersAndTilingRepeats) {
    SpriteRenderer& sliced = Show(Quarters(Red, Green, Blue, White), {0, 2});
    sliced.Sprite->Border = {60, 10, 10, 10};
    sliced.DrawMode = SpriteDrawMode::Sliced;
    sliced.Size = {4, 1};
    SpriteRenderer& tiled = Show(sliced.Sprite, {0, -2});
    tiled.DrawMode = SpriteDrawMode::Tiled;
    tiled.Size = {2.4, 1};
    Shoot();

    EXPECT_TRUE(Shows({-1.55, 2.25}, Red));
    EXPECT_TRUE(Shows({-1.45, 2.25}, Green));
    EXPECT_TRUE(Shows({0.5, -1.75}, Green));
    EXPECT_TRUE(Shows({1.15, -1.75}, Red));
    EXPECT_TRUE(Shows({1.25, -1.75}, Black));
}

TEST_F(Rendering, MasksShowInsideOrOutside) {
    Node& holder = Node::Create();
    Node::Create("Mask", &holder).Add<SpriteMask>().Sprite = Quarters(White, {}, {}, {});
    Show(Square(Red), {}, &holder).Masking = MaskMode::Inside;
    Show(Square(Green), {}, &holder).Masking = MaskMode::Outside;
    Show(Square(Blue), {-1, 0}, &holder).Masking = MaskMode::Inside;
    Shoot();

    EXPECT_TRUE(Shows({-0.25, 0.25}, Red));
    EXPECT_TRUE(Shows({0.25, 0.25}, Green));
    EXPECT_TRUE(Shows({-0.25, -0.25}, Green));
    EXPECT_TRUE(Shows({-0.75, 0.25}, Black));
}

TEST_F(Rendering, ClipsNestAndBreakNoBatch) {
    const auto picture = Quarters(Red, Green, Blue, White);
    Node::Create().Add<Sketch>([&](DrawList& list) {
        list.PushClip({{-1, -2}, {0.5, 2}});
        list.PushClip({{-2, -0.5}, {2, 1}});
        list.AddRect(picture.get(), {}, {{-2, -2}, {2, 2}}, Color::White());
        list.PopClip();
        list.PopClip();
        list.AddRect(picture.get(), {}, {{1, 1}, {2, 2}}, Color::White());
    });
    Shoot();

    EXPECT_TRUE(Shows({-0.1, 0.9}, Red));
    EXPECT_TRUE(Shows({0.1, -0.1}, White));
    EXPECT_TRUE(Shows({0.6, 0.5}, Black));
    EXPECT_TRUE(Shows({-0.5, -0.6}, Black));
    EXPECT_TRUE(Shows({1.2, 1.8}, Red));
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(Rendering, WidgetsAndTheirLabelsMakeTwoBatches) {
    const auto button = Square(Red);
    const auto label = Square(Green);
    for (int i = 0; i < 32; ++i) {
        const glm::vec2 position(i % 4 * 1.1 - 2, i / 4 * 1.1 - 4);
        Show(button, position);
        Show(label, position).GetNode().SetScale(0.6f);
    }
    Service<Renderer>().Prepare();
    EXPECT_EQ(DrawCalls(), 2);
}

// Each tile is a panel, a label over it and a mark over the label, as the days of a gift's calendar are. The panels
// and the marks read one page, and each turn of the row still makes one batch.
TEST_F(Rendering, TilesWhosePartsTakeTurnsMakeOneBatchForEachTurn) {
    const auto panel = Square(Red);
    const auto label = Square(Green);
    std::vector<glm::vec2> tiles;
    for (int i = 0; i < 8; ++i) {
        const glm::vec2 position(i % 4 * 1.25f - 1.9f, i / 4 * 1.25f - 1);
        Show(panel, position);
        Show(label, position).GetNode().SetScale(0.6f);
        Show(panel, position).GetNode().SetScale(0.3f);
        tiles.push_back(position);
    }
    Shoot();

    EXPECT_EQ(DrawCalls(), 3);
    for (const glm::vec2 tile : tiles) {
        EXPECT_TRUE(Shows(tile, Red));
        EXPECT_TRUE(Shows(tile + glm::vec2(0.22f, 0), Green));
        EXPECT_TRUE(Shows(tile + glm::vec2(0.4f, 0), Red));
    }
}

TEST_F(Rendering, BatchingNeverChangesThePicture) {
    const std::array colors{Red, Green, Blue};
    const std::array squares{Square(Red), Square(Green), Square(Blue)};
    std::minstd_rand random(7);
    std::vector<std::pair<Rect, Pixel>> drawn;
    for (int i = 0; i < 150; ++i) {
        const auto kind = random() % 3;
        const glm::vec2 position{random() % 50 / 10.f - 2.5f, random() % 90 / 10.f - 4.5f};
        drawn.emplace_back(Show(squares[kind], position).WorldBounds(), colors[kind]);
    }
    Shoot();

    EXPECT_LT(DrawCalls(), 40);
    ExpectLayered(drawn, {-2.45f, -4.45f}, {2.5f, 4.5f});
}

// Small art and text that take turns over each other, as an icon and its amount do.
class MixedBatches : public RenderTest {
protected:
    MixedBatches() { Field.Write({0, 0}, {4, 4}, std::vector<std::uint8_t>(16, 255)); }

    // The field is solid, so text shows its colour all over its quad, whatever its edge.
    void Label(DrawList& list, const Rect& rect, Pixel color, float edge = 0.5f) {
        VertexColor channels;
        channels.Channels = color;
        Quad quad = MakeQuad(rect.Min, rect.Max, {{0.25f, 0.25f}, {0.75f, 0.75f}}, channels);
        for (Vertex& vertex : quad)
            vertex.Edge = edge;
        list.AddQuads(&Field, {}, std::span(&quad, 1));
    }

    DistanceField Field{{4, 4}};
};

TEST_F(MixedBatches, ShareACallOnlyWhenSmallAndKeepTheirOrder) {
    struct Case {
        const char* Name;
        // Of the side of a small icon.
        float Scale;
        float Edge;
        // In nine slices, as a panel is.
        bool Sliced;
        int DrawCalls;
    };
    const Case cases[] = {
        {"small icons and their labels", 1, 0.5f, false, 1},
        {"large icons", 2.5f, 0.5f, false, 8},
        {"large icons of small slices", 2.5f, 0.5f, true, 8},
        {"text whose edge cannot tell it from art", 1, 0, false, 8},
    };
    const auto icon = Square(Red);
    const Case* test = nullptr;
    // Each label sits on its icon's corner, and the next icon covers part of it.
    const auto side = [&] { return 0.5f * test->Scale; };
    const auto corner = [&](int i) {
        return glm::vec2(-2.5f, -4) + glm::vec2(side() - 0.1f, side() + 0.1f) * float(i);
    };
    Node::Create().Add<Sketch>([&](DrawList& list) {
        for (int i = 0; i < 4; ++i) {
            std::vector<Quad> slices;
            for (int slice = 0; slice < 9; ++slice) {
                const glm::vec2 min = corner(i) + glm::vec2(slice % 3, slice / 3) * side() / 3.f;
                slices.push_back(MakeQuad(min, min + side() / 3.f, {}, {}));
            }
            if (test->Sliced)
                list.AddQuads(icon.get(), {}, slices);
            else
                list.AddRect(icon.get(), {}, {corner(i), corner(i) + side()}, Color::White());
            Label(list, Rect::FromCenter(corner(i) + side(), glm::vec2(0.4f)), Green, test->Edge);
        }
    });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        test = &each;
        Shoot();

        EXPECT_EQ(DrawCalls(), each.DrawCalls);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(Shows(corner(i) + side() / 2, Red)) << i;
            EXPECT_TRUE(Shows(corner(i) + side() + glm::vec2(-0.15f, -0.05f), Green)) << i;
            EXPECT_TRUE(Shows(corner(i) + side() + glm::vec2(0.1f, 0.15f), i < 3 ? Red : Green)) << i;
        }
    }
}

TEST_F(MixedBatches, NeverChangeThePicture) {
    const auto red = Square(Red);
    const auto blue = Square(Blue);
    std::minstd_rand random(11);
    std::vector<std::pair<Rect, Pixel>> drawn;
    for (int i = 0; i < 300; ++i) {
        const auto kind = random() % 7;
        // Mostly small, now and then as large as a panel.
        const float side = kind == 6 ? 1.5f + random() % 10 / 10.f : 0.2f + random() % 5 / 10.f;
        const glm::vec2 min{random() % 50 / 10.f - 2.7f, random() % 90 / 10.f - 4.7f};
        drawn.emplace_back(Rect{min, min + side}, kind < 3 ? Green : kind % 2 ? Red : Blue);
    }
    Node::Create().Add<Sketch>([&](DrawList& list) {
        for (const auto& [area, color] : drawn) {
            if (color == Green)
                Label(list, area, Green);
            else
                list.AddRect(color == Red ? red.get() : blue.get(), {}, area, Color::White());
        }
    });
    Shoot();

    // Plain batches alone take 36.
    EXPECT_LT(DrawCalls(), 32);
    ExpectLayered(drawn, {-2.65f, -4.45f}, {2.7f, 4.5f});
}

TEST_F(Rendering, BrokenDrawablesSpareTheRestOfTheFrame) {
    LogCapture log;
    Mesh broken;
    broken.Triangles = {0, 1, 2};
    Node::Create().Add<Sketch>([&](DrawList& list) {
        list.PushClip({});
        list.AddMesh({}, {}, broken, Color::White());
    });
    Show(Square(Green), glm::vec2(std::nanf("")));
    Show(Square(Green)).GetNode().SetScale(0.f);
    Show(nullptr);
    Show(Square(Red));
    Shoot();

    EXPECT_TRUE(Shows({0, 0}, Red));
    EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr("missing vertex")));
}

// Also with a side that does not halve evenly, whose smaller levels are made another way.
class ShrunkStripes : public Rendering, public testing::WithParamInterface<glm::ivec2> {};

Bitmap Stripes(glm::ivec2 size) {
    Bitmap stripes = Bitmap::Filled(size, Black);
    for (std::size_t i = 0; i < stripes.Pixels.size(); i += 16)
        std::fill_n(&stripes.Pixels[i], 4, 255);
    return stripes;
}

// What a packed page gives: its rows a strip at a time, as often as it is opened.
class StripeRows final : public PixelRows {
public:
    explicit StripeRows(glm::ivec2 size) : _stripes(Stripes(size)) {}
    explicit StripeRows(Bitmap bitmap) : _stripes(std::move(bitmap)) {}

    void Read(std::span<std::uint8_t> pixels) override {
        std::copy_n(_stripes.Pixels.begin() + static_cast<std::ptrdiff_t>(_next), pixels.size(), pixels.begin());
        _next += pixels.size();
    }

private:
    Bitmap _stripes;
    std::size_t _next = 0;
};

TEST_P(ShrunkStripes, FadeToTheirAverage) {
    Show(std::make_shared<Sprite>(std::make_shared<Texture>(Stripes(GetParam())))).GetNode().SetScale(0.15f);
    Shoot();

    for (float x = -0.15f; x < 0.15f; x += 0.01f)
        EXPECT_TRUE(Shows({x, 0}, {64, 64, 64, 255}));
}

// A page that can be read again has no smaller levels until it is drawn shrunk, and then is read again with them.
TEST_P(ShrunkStripes, FadeOnceAPageFirstDrawnWholeIsShrunk) {
    int opened = 0;
    const auto page = std::make_shared<Texture>(
        GetParam(), [&, size = GetParam()] { return ++opened, std::make_unique<StripeRows>(size); }, false);
    Node& node = Show(std::make_shared<Sprite>(page)).GetNode();
    node.SetScale(2.f);
    Shoot();
    EXPECT_EQ(opened, 1);

    node.SetScale(0.15f);
    Shoot();
    Shoot();
    EXPECT_EQ(opened, 2);
    for (float x = -0.15f; x < 0.15f; x += 0.01f)
        EXPECT_TRUE(Shows({x, 0}, {64, 64, 64, 255}));
}
// Drawn a quarter of its size, a page needs no more than its third level; drawn whole, it is read again in full.
TEST_P(ShrunkStripes, KeepOnlyTheDetailShownUntilDrawnWhole) {
    int opened = 0;
    const glm::ivec2 size = GetParam();
    const auto page =
        std::make_shared<Texture>(size, [&] { return ++opened, std::make_unique<StripeRows>(size); }, false);
    // Texels on pixels when it is drawn whole.
    const glm::vec2 middle = glm::vec2(size % 2) / 200.f;
    Node& node = Show(std::make_shared<Sprite>(page), middle).GetNode();
    node.SetScale(0.25f);
    Shoot();
    Shoot();
    EXPECT_EQ(opened, 1);
    for (float x = -0.3f; x < 0.3f; x += 0.01f)
        EXPECT_TRUE(Shows({x, 0}, {64, 64, 64, 255})) << x;

    node.SetScale(1.f);
    Shoot();
    EXPECT_EQ(opened, 2);
    const Bitmap stripes = Stripes(size);
    const glm::ivec2 topLeft = View.WorldToScreen(middle + glm::vec2(-size.x, size.y) / 200.f);
    for (int y = 0; y < size.y; y += 37) {
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(Shot.At(topLeft.x + x, Shot.Size.y - topLeft.y + y), stripes.At(x, y)) << x << ", " << y;
    }

    // Its smaller levels come when it is drawn shrunk again, and then it has all it can need.
    node.SetScale(0.25f);
    Shoot();
    node.SetScale(1.f);
    Shoot();
    EXPECT_EQ(opened, 3);
}
INSTANTIATE_TEST_SUITE_P(Sizes, ShrunkStripes,
                         testing::Values(glm::ivec2(256, 256), glm::ivec2(256, 254), glm::ivec2(255, 254)));

struct SoftCase {
    bool Soft;
    float Scale;
    // Times the page is read once it is drawn whole after that.
    int OpenedOnceWhole;
};
class SoftPages : public Rendering, public testing::WithParamInterface<SoftCase> {};

// A soft page, with no outline to blur, is read from the nearest level: drawn at 0.7 of its size, from its half size,
// which it then needs again in full to be drawn whole. Others keep the finer level until they are drawn at half size.
TEST_P(SoftPages, AreReadFromTheNearestLevel) {
    const auto [soft, scale, openedOnceWhole] = GetParam();
    int opened = 0;
    const glm::ivec2 size(256, 256);
    const auto page =
        std::make_shared<Texture>(size, [&] { return ++opened, std::make_unique<StripeRows>(size); }, false, soft);
    Node& node = Show(std::make_shared<Sprite>(page)).GetNode();
    node.SetScale(scale);
    Shoot();
    Shoot();
    EXPECT_EQ(opened, 1);
    node.SetScale(1.f);
    Shoot();
    EXPECT_EQ(opened, openedOnceWhole);
}
INSTANTIATE_TEST_SUITE_P(Cases, SoftPages,
                         testing::Values(SoftCase{true, 0.7f, 2}, SoftCase{true, 0.75f, 1}, SoftCase{false, 0.7f, 1}));

// Bands of 32 rows, red and blue by turns from the top, drawn at a quarter: a strip or a level sent upside down shows.
// An odd height ends on a strip whose last row no smaller level keeps.
TEST_F(Rendering, ShrunkBandsKeepTheirOrder) {
    const std::array heights{256, 199};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        Bitmap bands = Bitmap::Filled({64, heights[i]}, Red);
        for (std::size_t at = 0; at < bands.Pixels.size(); at += 4)
            if (at / (4 * 64) / 32 % 2 != 0)
                std::copy_n(&Blue[0], 4, &bands.Pixels[at]);
        const auto page =
            std::make_shared<Texture>(bands.Size, [bands] { return std::make_unique<StripeRows>(bands); }, false);
        Show(std::make_shared<Sprite>(page), {i * 2.f, 0}).GetNode().SetScale(0.25f);
    }
    Shoot();

    for (std::size_t i = 0; i < heights.size(); ++i) {
        // Each band is eight pixels high.
        for (int band = 0; band < heights[i] / 32; ++band)
            EXPECT_TRUE(Shows({i * 2.f, heights[i] / 800.f - (band * 8 + 4) / 100.f}, band % 2 ? Blue : Red))
                << heights[i] << ", " << band;
    }
}

TEST(Bitmap, HalvesAsTheDriversBilinearBlitRounds) {
    // Across each row first, then down, each step rounding up: 139 and 224 over 125 and 224 give 179, not 178.
    const Bitmap square{{2, 2}, {139, 0, 255, 255, 224, 1, 0, 255, 125, 0, 255, 255, 224, 0, 1, 255}};
    const Bitmap half = square.Halved();
    EXPECT_EQ(half.Size, glm::ivec2(1, 1));
    EXPECT_EQ(half.At(0, 0), glm::u8vec4(179, 1, 128, 255));

    EXPECT_THROW((void)Bitmap::Filled({2, 3}, Red).Halved(), std::invalid_argument);
}
