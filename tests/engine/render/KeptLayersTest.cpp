#include "engine/render/RenderTest.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "support/UiTest.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Testing;

namespace {

// A lobby of sorts under a half-clear popup.
class KeptBeneath : public Testing::UiTest {
protected:
    KeptBeneath() : UiTest({360, 640}) {
        Show(R"({"Name": "Screen", "Children": [
            {"Name": "Sky", "Components": {"Image": {"Color": "#3060a0"}}},
            {"Name": "Cloud", "Components": {"UiRect": {"Anchor": "TopLeft", "Size": [120, 60]},
                                             "Image": {"Color": "#ffffffc0"}}},
            {"Name": "Counter", "Components": {"UiRect": {"Anchor": "Top", "Size": [200, 80]},
                                               "Label": {"Font": "fonts/body", "Text": "0"}}},
            {"Name": "Popup", "Components": {"UiRect": {"Size": [260, 400]}, "Image": {"Color": "#20202080"}},
             "Children": [{"Name": "Title", "Components": {"Label": {"Font": "fonts/body", "Text": "Gift"}}}]}]})");
    }

    struct Look {
        float CloudX = 0;
        int Count = 0;
        const char* Title = "Gift";
        bool PopupOpen = true;
        Color Sky{0.2f, 0.4f, 0.6f, 1};
    };

    Bitmap Draw(const Look& look, bool keeping) {
        Find<UiRect>("Cloud").SetAnchoredPosition({look.CloudX, 0});
        Find<Label>("Counter").SetText(fmt::format("{}", look.Count));
        Find<Label>("Title").SetText(look.Title);
        Find<Image>("Sky").Color = look.Sky;
        Node& popup = *Root->FindNamed("Popup", Inactive::Include);
        popup.SetActive(look.PopupOpen);
        RunFrames();
        Service<Renderer>().LiveFrom = keeping ? &popup : nullptr;
        return Service<Renderer>().Capture();
    }
};

// Each frame is what the same frame drawn whole shows, however much of it the kept picture serves.
TEST_F(KeptBeneath, AChangeBeneathThePopupShowsInTheNextFrame) {
    // How much of the frame the kept picture serves.
    enum class Served { Nothing, Beneath, WithThePopup, Either };
    struct Step {
        const char* What;
        Look Shown;
        Served From;
    };
    using enum Served;
    const Look moved{.CloudX = 40, .Title = "Gifts"};
    const Look counted{.CloudX = 40, .Count = 1, .Title = "Gifts"};
    const std::vector<Step> steps{
        {"the first frame", {}, Nothing},
        {"again, drawn into the kept picture", {}, Nothing},
        {"still", {}, Beneath},
        // Its first batch has now stayed for two frames, and the picture takes it in: once drawn whole, then kept.
        {"the popup changes alone", {.Title = "Gifts"}, Nothing},
        {"the cloud moves", moved, Nothing},
        {"still again", moved, WithThePopup},
        {"the counter counts up", counted, WithThePopup},
        {"and up", {.CloudX = 40, .Count = 2, .Title = "Gifts"}, WithThePopup},
        {"and past nine", {.CloudX = 40, .Count = 10, .Title = "Gifts"}, Either},
        {"the popup closes", {.CloudX = 40, .Count = 10, .PopupOpen = false}, Nothing},
        {"the popup opens again", {.CloudX = 40, .Count = 10, .Title = "Gifts"}, Nothing},
        {"and stands", {.CloudX = 40, .Count = 10, .Title = "Gifts"}, Nothing},
        {"and still stands", {.CloudX = 40, .Count = 10, .Title = "Gifts"}, Either},
        {"the cloud leaves", {.CloudX = 400, .Count = 10, .Title = "Gifts"}, Either},
        {"still, with the cloud away", {.CloudX = 400, .Count = 10, .Title = "Gifts"}, WithThePopup},
        // Taken in, the popup's title is drawn again where it changed.
        {"the title changes", {.CloudX = 400, .Count = 10, .Title = "Gift"}, WithThePopup},
        {"the sky darkens", {.CloudX = 400, .Count = 10, .Title = "Gift", .Sky = {0.1f, 0.1f, 0.3f, 1}}, Either},
    };
    std::vector<Bitmap> kept;
    std::vector<int> fromKept;
    for (const Step& step : steps) {
        kept.push_back(Draw(step.Shown, true));
        fromKept.push_back(Service<Renderer>().Stats().KeptBatches);
    }
    const int beneath = fromKept[2];
    EXPECT_GT(beneath, 0);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Bitmap whole = Draw(steps[i].Shown, false);
        EXPECT_EQ(Service<Renderer>().Stats().KeptBatches, 0);
        EXPECT_TRUE(kept[i].Pixels == whole.Pixels) << steps[i].What;
        switch (steps[i].From) {
        case Nothing:
            EXPECT_EQ(fromKept[i], 0) << steps[i].What;
            break;
        case Beneath:
            EXPECT_EQ(fromKept[i], beneath) << steps[i].What;
            break;
        case WithThePopup:
            EXPECT_GT(fromKept[i], beneath) << steps[i].What;
            break;
        case Either:
            break;
        }
        if (i > 0 && std::string_view(steps[i].What).starts_with("the "))
            EXPECT_FALSE(kept[i].Pixels == kept[i - 1].Pixels) << steps[i].What << " shows";
    }
}

// A lobby of sorts under two popups. The lower one's panel is opaque and lies beneath; the top one begins with a
// clock that ticks in every frame, so that its opaque card is live.
class KeptCovers : public Testing::UiTest {
protected:
    KeptCovers() : UiTest({360, 640}) {
        Show(R"({"Name": "Screen", "Children": [
            {"Name": "Sky", "Components": {"Image": {"Color": "#3060a0"}}},
            {"Name": "Cloud", "Components": {"UiRect": {"Size": [40, 30]}, "Image": {"Color": "#ffffffc0"}}},
            {"Name": "Lower", "Components": {"UiRect": {"Position": [0, 120], "Size": [240, 200]}, "Image": {}}},
            {"Name": "Top", "Children": [
                {"Name": "Dim", "Components": {"Image": {"Color": "#00000060"}}},
                {"Name": "Clock", "Components": {"UiRect": {"Anchor": "Top", "Size": [200, 60]},
                                                 "Label": {"Font": "fonts/body", "Text": "0"}}},
                {"Name": "Card", "Components": {"UiRect": {"Position": [0, -160], "Size": [200, 160]},
                                                "Image": {}}}]}]})");
        // Opaque but for a clear rim two texels wide, as a panel's art has.
        Bitmap panel = Bitmap::Filled({64, 64}, {240, 220, 180, 255});
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (std::min({x, y, 63 - x, 63 - y}) < 2)
                    std::fill_n(panel.Pixels.begin() + 4 * (y * 64 + x), 4, std::uint8_t{0});
        const auto sprite = std::make_shared<Sprite>(std::make_shared<Texture>(std::move(panel)));
        Find<Image>("Lower").Sprite = sprite;
        Find<Image>("Card").Sprite = sprite;
    }

    Bitmap Draw(glm::vec2 cloud, glm::vec2 card, bool keeping) {
        Find<UiRect>("Cloud").SetAnchoredPosition(cloud);
        Find<UiRect>("Card").SetAnchoredPosition(card);
        Find<Label>("Clock").SetText(fmt::format("{}", ++_ticks));
        RunFrames();
        Service<Renderer>().LiveFrom = keeping ? Root->FindNamed("Top") : nullptr;
        return Service<Renderer>().Capture();
    }

    int _ticks = 0;
};

// What an opaque panel hides, beneath or live, is not drawn again while it does; once it no longer does, it is.
TEST_F(KeptCovers, AChangeThatAnOpaquePanelHidesIsDrawnAgainOnceItShows) {
    struct Step {
        const char* What;
        glm::vec2 Cloud;
        glm::vec2 Card;
        // Whether any of the kept picture is drawn again; none where either may be.
        std::optional<bool> DrawnAgain;
    };
    const glm::vec2 card{0, -160};
    const glm::vec2 underLower{-30, 120};
    const glm::vec2 underCard{30, -160};
    const std::vector<Step> steps{
        {"the first frame", underLower, card, {}},
        // The dimming has stayed for two frames, and the picture takes it in.
        {"settling", underLower, card, {}},
        {"settling", underLower, card, {}},
        {"settling", underLower, card, {}},
        {"settling", underLower, card, {}},
        {"still", underLower, card, false},
        {"the cloud moves beneath the lower panel", underLower + glm::vec2(40, 10), card, false},
        {"the cloud moves beside both", {150, 0}, card, true},
        {"the cloud leaves its place beside them for one beneath the card", underCard, card, true},
        {"the cloud moves on beneath the card", underCard + glm::vec2(-40, 0), card, false},
        {"the card moves away and shows where the cloud was", underCard + glm::vec2(-40, 0), {0, -250}, true},
        {"the card comes back", underCard, card, {}},
    };
    std::vector<Bitmap> kept;
    std::vector<int> drawnAgain;
    std::vector<int> fromKept;
    for (const Step& step : steps) {
        kept.push_back(Draw(step.Cloud, step.Card, true));
        drawnAgain.push_back(Service<Renderer>().Stats().DrawnAgain);
        fromKept.push_back(Service<Renderer>().Stats().KeptBatches);
    }
    _ticks = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Bitmap whole = Draw(steps[i].Cloud, steps[i].Card, false);
        EXPECT_TRUE(kept[i].Pixels == whole.Pixels) << steps[i].What;
        if (steps[i].DrawnAgain) {
            EXPECT_GT(fromKept[i], 0) << steps[i].What;
            EXPECT_EQ(drawnAgain[i] > 0, *steps[i].DrawnAgain) << steps[i].What;
        }
    }
    // Drawn again, the cloud beside both is not much more than the cloud.
    const auto [x, y, width, height] = Place("Cloud");
    EXPECT_LT(drawnAgain[7], 3 * width * height);
}

class KeptBeneathSprites : public Testing::RenderTest {};

// A camera's texture may change while every batch that shows it stays the same.
TEST_F(KeptBeneathSprites, ACameraTextureBeneathIsDrawnAgainInEachFrame) {
    const Layer battle("Battle");
    auto& camera = Node::Create().Add<Camera>();
    camera.Target = std::make_shared<RenderTexture>(glm::ivec2(200, 200));
    camera.OrthographicSize = 1;
    camera.BackgroundColor = Color::White();
    camera.Layers.Bits = battle.Bit();
    View.Layers.Bits = ~battle.Bit();
    Node& moving = Show(Square(Red)).GetNode();
    moving.SetLayer(battle);
    Show(std::make_shared<Sprite>(camera.Target), {0, 2});
    Service<Renderer>().LiveFrom = &Show(Square(Blue), {0, -2}).GetNode();

    for (const float x : {0.f, 0.f, 0.f, 0.4f, 0.4f, 0.4f, -0.4f}) {
        moving.SetPosition(glm::vec2(x, 0));
        Shoot();
        EXPECT_TRUE(Shows({x, 2}, Red)) << x;
        EXPECT_TRUE(Shows({x > 0 ? x - 0.9f : x + 0.9f, 2}, White)) << x;
    }
}

// A cover lies where its camera shows it now, not where it did.
TEST_F(KeptBeneathSprites, ACoverFollowsItsCameraWhenTheCameraMoves) {
    Node& cloud = Show(Square(Red), {0, 0}).GetNode();
    Show(Square(Green)).GetNode().SetScale(3);
    Service<Renderer>().LiveFrom = &Show(Square(Blue), {0, -3}).GetNode();
    const auto frame = [&](glm::vec2 camera, glm::vec2 at) {
        View.GetNode().SetPosition(camera);
        cloud.SetPosition(at);
        Shoot();
        return Shows(at, Red);
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(frame({0, 0}, {0, 0})) << "hidden beneath the panel";
    EXPECT_FALSE(frame({2, 0}, {0, 0})) << "the camera moves";
    // Until the blue square is taken in again, and the picture kept.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(frame({2, 0}, {0, 0})) << "and stays";
    // Where the panel lay on the screen before the camera moved.
    EXPECT_TRUE(frame({2, 0}, {2.5f, 0})) << "the cloud comes out beside the panel";
}

} // namespace
