#include "engine/render/RenderTest.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "support/UiTest.h"

#include <fmt/format.h>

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
    struct Step {
        const char* What;
        Look Shown;
        // Whether the kept picture serves, drawn again only where something changed; none where either may be.
        std::optional<bool> FromKept;
    };
    const Look moved{.CloudX = 40, .Title = "Gifts"};
    const Look counted{.CloudX = 40, .Count = 1, .Title = "Gifts"};
    const std::vector<Step> steps{
        {"the first frame", {}, false},
        {"again, drawn into the kept picture", {}, false},
        {"still", {}, true},
        {"the popup changes alone", {.Title = "Gifts"}, true},
        {"the cloud moves", moved, true},
        {"still again", moved, true},
        {"the counter counts up", counted, true},
        {"and up", {.CloudX = 40, .Count = 2, .Title = "Gifts"}, true},
        {"and past nine", {.CloudX = 40, .Count = 10, .Title = "Gifts"}, {}},
        {"the popup closes", {.CloudX = 40, .Count = 10, .PopupOpen = false}, false},
        {"the popup opens again", {.CloudX = 40, .Count = 10, .Title = "Gifts"}, false},
        {"and stands", {.CloudX = 40, .Count = 10, .Title = "Gifts"}, false},
        {"and still stands", {.CloudX = 40, .Count = 10, .Title = "Gifts"}, true},
        {"the cloud leaves", {.CloudX = 400, .Count = 10, .Title = "Gifts"}, {}},
        {"still, with the cloud away", {.CloudX = 400, .Count = 10, .Title = "Gifts"}, {}},
        {"the sky darkens", {.CloudX = 400, .Count = 10, .Title = "Gifts", .Sky = {0.1f, 0.1f, 0.3f, 1}}, {}},
    };
    std::vector<Bitmap> kept;
    std::vector<int> fromKept;
    for (const Step& step : steps) {
        kept.push_back(Draw(step.Shown, true));
        fromKept.push_back(Service<Renderer>().Stats().KeptBatches);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Bitmap whole = Draw(steps[i].Shown, false);
        EXPECT_EQ(Service<Renderer>().Stats().KeptBatches, 0);
        EXPECT_TRUE(kept[i].Pixels == whole.Pixels) << steps[i].What;
        if (steps[i].FromKept)
            EXPECT_EQ(fromKept[i] > 0, *steps[i].FromKept) << steps[i].What;
        if (i > 0 && std::string_view(steps[i].What).starts_with("the "))
            EXPECT_FALSE(kept[i].Pixels == kept[i - 1].Pixels) << steps[i].What << " shows";
    }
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

} // namespace
