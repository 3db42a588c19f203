#include "kit/ui/UIManager.h"

#include "engine/core/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "kit/ui/TransparentInputBG.h"
#include "kit/ui/UIBasePopup.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Mox::UI;

// Writes down what it is told, under the name that its opening gave it.
class ProbePopup : public UIBasePopup {
public:
    ENGINE_OBJECT(ProbePopup);

    bool IsPopup() const override { return !GetParam<bool>("screen"); }
    bool IsBackButton() const override { return !GetParam<bool>("deaf"); }
    bool IgnoreTransparentBack() const override { return GetParam<bool>("undimmed") || IsNotice(); }
    bool IsNotice() const override { return GetParam<bool>("notice"); }
    void OnRemoveCallback() override { Note("top"); }
    bool OnBackButton() override {
        Note("back");
        return true;
    }

    static inline std::string Heard;
    Ref<Label> _caption;

private:
    void Note(const char* event) const { Heard += GetParam<std::string>("name") + ":" + event + " "; }
};

ENGINE_DESCRIBE(ProbePopup, UIBasePopup) {
    ENGINE_FIELDS(_caption);
}

namespace {

using enum eUILayer;

struct UIStack : Testing::UiTest {
    UIStack() {
        Templates
            .AddTemplate("plain", R"({"Components": {"UiRect": {}}, "Children": [
                {"Name": "_caption", "Active": false, "Components": {"Label": {}}}]})")
            .AddTemplate("animated", R"({"Template": "templates/ui/Popup",
                "Components": {"ProbePopup": {"OpenAnimation": "OpenAnimation", "CloseAnimation": "CloseAnimation"}}})")
            .Mount();
        Await(Ostrel::AssetService::Initialize());
        ProbePopup::Heard.clear();
    }

    static UIManager& Manager() { return *UIManager::Instance(); }
    static Ref<ProbePopup> Open(std::string name, eUILayer layer = BASE, const char* flag = "",
                                const char* key = "plain") {
        return Manager().Add<ProbePopup>(key, layer, UIParams{{"name", name}, {flag, true}});
    }
    static std::string Heard() { return std::exchange(ProbePopup::Heard, ""); }
    static bool IsDimmedBehind(Ref<ProbePopup> popup) {
        Node& background = Manager().InputBg()->GetNode();
        return &popup->GetNode().Child(0) == &background && background.Get<Image>()->Color.a > 0;
    }

    Testing::TestContent Templates;
};

TEST_F(UIStack, APooledInstanceKeepsItsOldParameters) {
    const auto first = Open("a");
    const auto second = Open("b");
    EXPECT_NE(first, second);
    first->Remove();
    EXPECT_EQ(Manager().GetLastUIBase<ProbePopup>(), second);
    EXPECT_FALSE(first->GetNode().IsActive());

    EXPECT_EQ(Await(Manager().InsertAsync<ProbePopup>("plain", -3)), first);
    EXPECT_EQ(first->GetParam<std::string>("name"), "a");
    EXPECT_EQ(first->GetParam<int>("name"), 0);
    EXPECT_EQ(Manager().GetLastUIBase<ProbePopup>(), second);

    first->AutoLink();
    EXPECT_TRUE(first->_caption);
}

TEST_F(UIStack, AKeyThatDoesNotLoadOpensNothing) {
    const Testing::LogCapture log;
    EXPECT_FALSE(Manager().Add<ProbePopup>(""));
    EXPECT_FALSE(Manager().Add<ProbePopup>("absent"));
    EXPECT_FALSE(Await(Manager().AddAsync<ProbePopup>("absent")));
    EXPECT_EQ(Manager().GetUIStackCount(), 0);
    EXPECT_EQ(Manager().GetUIStackCount(DEPTH_1), -1);
}

TEST_F(UIStack, TheDimmingFindsThePopupThatWantsIt) {
    const auto screen = Open("screen", BASE, "screen");
    EXPECT_FALSE(IsDimmedBehind(screen));
    const auto popup = Open("popup");
    const auto toast = Open("toast", SYSTEM, "undimmed");
    EXPECT_TRUE(IsDimmedBehind(popup));
    const auto box = Open("box", SYSTEM);
    EXPECT_TRUE(IsDimmedBehind(box));

    box->Remove();
    EXPECT_TRUE(IsDimmedBehind(popup));
    toast->Remove();
    popup->Remove();
    EXPECT_EQ(Heard(), "toast:top popup:top screen:top ");
    EXPECT_FALSE(Manager().InputBg()->GetNode().FindAbove<Canvas>());
}

// The back key acts once, on the topmost UI that takes it; a popup that does not take it keeps it from those below,
// and a screen that does not, like a reward flying in, lets it by.
// What the topmost popup stands over may be shown from a kept picture, whatever else is open.
TEST_F(UIStack, TheScreenIsDrawnAnewFromTheTopmostPopup) {
    Renderer& renderer = Service<Renderer>();
    const auto liveFrom = [&] {
        renderer.Prepare();
        return renderer.LiveFrom.Get();
    };
    Open("screen", BASE, "screen");
    EXPECT_EQ(liveFrom(), nullptr);
    Open("popup");
    const auto box = Open("box", DEPTH_1);
    Open("over", BASE);
    Open("effect", SYSTEM, "screen");
    EXPECT_EQ(liveFrom(), &box->GetNode());
    box->Remove();
    EXPECT_EQ(liveFrom(), &Manager().GetLast(BASE)->GetNode());
    Manager().Clear();
    EXPECT_EQ(liveFrom(), nullptr);
}

TEST_F(UIStack, TheBackKeyGoesToTheTopmostUIThatTakesItAndATapToEveryPopup) {
    Open("a");
    Open("b", SYSTEM);
    Open("c");
    HitKey(Key::Back);
    EXPECT_EQ(Heard(), "b:back ");
    Tap({20, 20});
    EXPECT_EQ(Heard(), "a:back b:back c:back ");
    const auto screen = Open("screen", SYSTEM, "screen");
    HitKey(Key::Back);
    EXPECT_EQ(Heard(), "screen:back ");

    screen->Remove();
    Heard();
    Manager().Add<ProbePopup>("plain", SYSTEM, UIParams{{"name", "fly"}, {"screen", true}, {"deaf", true}});
    HitKey(Key::Back);
    EXPECT_EQ(Heard(), "b:back ");
    Open("reward", SYSTEM, "deaf");
    Manager().Add<ProbePopup>("plain", SYSTEM, UIParams{{"name", "fly"}, {"screen", true}, {"deaf", true}});
    HitKey(Key::Back);
    EXPECT_EQ(Heard(), "");
}

// A notice such as a toast only tells: the back key goes by it, to the popup or the screens beneath.
TEST_F(UIStack, TheBackKeyGoesByANotice) {
    const auto popup = Open("popup");
    Open("toast", SYSTEM, "notice");
    HitKey(Key::Back);
    EXPECT_EQ(Heard(), "popup:back ");
    Manager().Remove(popup);
    Open("screen", BASE, "screen");
    Heard();
    HitKey(Key::Back);
    EXPECT_EQ(Heard(), "screen:back ");
}

// While the UI takes no input, as while one scene gives way to the next, the back key acts on nothing, also when it is
// let go after the UI takes input again.
TEST_F(UIStack, TheBackKeyActsOnlyIfTheUITookInputWhileItWasHeld) {
    Open("a");
    UiInputModule& module = *Manager().BaseInputModule();
    const auto hold = [&](bool before, bool between, bool after) {
        module.SetEnabled(before);
        GetPlatform().PostKey(Key::Back, true);
        RunFrames();
        module.SetEnabled(between);
        RunFrames();
        module.SetEnabled(after);
        GetPlatform().PostKey(Key::Back, false);
        RunFrames();
        module.SetEnabled(true);
        return Heard();
    };
    EXPECT_EQ(hold(true, true, true), "a:back ");
    EXPECT_EQ(hold(false, true, true), "");
    EXPECT_EQ(hold(true, false, true), "");
    EXPECT_EQ(hold(true, true, false), "");
    EXPECT_EQ(hold(true, true, true), "a:back ");
}

// A tap aimed at what opened a popup must not land on it: it takes no press until its opening animation has ended, nor
// one that began before it opened, on its controls or on the background behind it.
TEST_F(UIStack, APopupTakesNoPressWhileItOpensNorOneThatBeganBeforeIt) {
    Open("a", BASE, "", "animated");
    Tap({20, 20});
    RunFrames(5);
    Tap({20, 20});
    EXPECT_EQ(Heard(), "");
    RunSeconds(0.3);
    Tap({20, 20});
    EXPECT_EQ(Heard(), "a:back ");

    Press({20, 20});
    Open("b");
    Release({20, 20});
    EXPECT_EQ(Heard(), "");
    RunSeconds(0.4);
    Tap({20, 20});
    EXPECT_EQ(Heard(), "a:back b:back ");
}

// Nor one that comes down within a double tap's time (0.35 s) of the release of the tap that opened it, whether that
// tap opened it as it came down or as it was let go, and however many refused taps came between; each gap is in frames
// of 1/60 s from the release of the tap before.
TEST_F(UIStack, APopupTakesNoSecondTapOfTheTapThatOpenedIt) {
    const glm::vec2 at{20, 20};
    const auto taps = [&](bool onPress, std::initializer_list<int> gaps) {
        if (onPress)
            Press(at);
        else
            Tap(at);
        const auto popup = Open("a");
        if (onPress)
            Release(at);
        for (const int gap : gaps) {
            RunFrames(gap - 1);
            Tap(at);
        }
        Manager().Remove(popup);
        return Heard();
    };
    for (const bool onPress : {false, true}) {
        for (const int gap : {1, 10, 16, 17, 21})
            EXPECT_EQ(taps(onPress, {gap}), "") << onPress << ", " << gap;
        EXPECT_EQ(taps(onPress, {22}), "a:back ") << onPress;
        // A third tap: refused while within 0.35 s of the first release (18 and 21 frames), taken after it (23).
        EXPECT_EQ(taps(onPress, {8, 9}), "") << onPress;
        EXPECT_EQ(taps(onPress, {10, 10}), "") << onPress;
        EXPECT_EQ(taps(onPress, {10, 12}), "a:back ") << onPress;
    }

    // The time counts from the release, not from the opening.
    Tap(at);
    RunSeconds(0.4);
    Open("late");
    Tap(at);
    EXPECT_EQ(Heard(), "late:back ");
}

TEST_F(UIStack, AnInputLockCoversThePopupUntilItIsLifted) {
    const auto popup = Await(Manager().AddAsync<ProbePopup>("animated"));
    RunSeconds(0.5);
    const glm::vec2 onFrame = popup->GetCanvas()->ScreenRect(UiRect::Of(*popup->GetNode().FindPath("Frame"))).Center();
    for (const bool locked : {true, false}) {
        Manager().SetInputLock(locked);
        RunFrames();
        Tap(onFrame);
        EXPECT_EQ(Heard(), locked ? ":back " : "");
        EXPECT_NE(IsDimmedBehind(popup), locked);
    }
}

TEST_F(UIStack, TheLastRemoveCallbackWinsAndMayReenterTheManager) {
    const auto popup = Open("a", BASE, "", "animated");
    const Task<> closed = popup->Await();
    std::string ran;
    Ref<ProbePopup> next;
    popup->Remove([&] { ran += "first"; });
    popup->Remove([&] {
        ran += "second";
        Manager().Remove(popup);
        Manager().Clear();
        next = Open("next");
    });
    EXPECT_TRUE(popup->IsOpened());
    Await(closed);
    EXPECT_EQ(ran, "second");
    EXPECT_EQ(Manager().GetUIStackCount(), 1);
    EXPECT_TRUE(IsDimmedBehind(next));
}

TEST_F(UIStack, AWaitAndACloseAnimationBelongToOneOpening) {
    const auto popup = Open("a", BASE, "", "animated");
    const Task<> firstClosed = popup->Await();
    popup->Remove();
    Manager().Clear();
    ASSERT_EQ(Open("b", BASE, "", "animated"), popup);
    RunSeconds(1);
    EXPECT_TRUE(firstClosed.IsDone());
    EXPECT_TRUE(popup->IsOpened());

    const Task<> secondClosed = popup->Await();
    popup->GetNode().Destroy();
    Await(secondClosed);
    EXPECT_FALSE(Manager().IsOpenedPopup());
    EXPECT_TRUE(IsDimmedBehind(Open("c")));
}

TEST_F(UIStack, ClearSparesListedTypesAndDestroysThePool) {
    const auto kept = Open("kept");
    const auto pooled = Open("pooled");
    pooled->Remove();
    Manager().Destroy(kept);
    Manager().Clear(true, {&ProbePopup::StaticType()});
    RunFrames();
    EXPECT_FALSE(pooled);
    ASSERT_TRUE(kept);
    Manager().Clear(true, {&UIBasePopup::StaticType()});
    RunFrames();
    EXPECT_FALSE(kept);
}

TEST_F(UIStack, ACanvasMadeOnDemandIsMadeAgainAfterASceneChange) {
    const Task<> closed = Open("a", DEPTH_1)->Await();
    Await(Service<World>().LoadScene("Next", SceneMode::Single, [] { Node::Create().Add<Camera>().IsMain = true; }));
    Await(closed);
    const auto reopened = Open("b", DEPTH_1);
    EXPECT_EQ(reopened->GetNode().Parent()->Name(), "Canvas_Layer3");
    EXPECT_EQ(Manager().GetUIStackCount(DEPTH_1), 1);
    Tap({20, 20});
    EXPECT_EQ(Heard(), "b:back ");
}

TEST_F(UIStack, TellsHowToMoveARectangleBackIntoView) {
    Node& node =
        Show(R"({"Components": {"UiRect": {"Anchor": "TopLeft", "Position": [-50, 20], "Size": [100, 100]}}})");
    const auto moves = UIManager::GetMoveDirection(UiRect::Of(node));
    ASSERT_EQ(moves.size(), 2U);
    EXPECT_EQ(moves[0]._direction, UIManager::eDirection::LEFT);
    EXPECT_NEAR(moves[0]._offset, 0.5, 1e-4);
    EXPECT_EQ(moves[1]._direction, UIManager::eDirection::UP);
    EXPECT_NEAR(moves[1]._offset, -0.2, 1e-4);
}

}
