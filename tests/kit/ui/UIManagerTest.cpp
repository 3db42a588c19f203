#include "kit/ui/UIManager.h"

#include "engine/core/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "kit/ui/TransparentInputBG.h"
#include "kit/ui/UIBasePopup.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Mox::UI;
using namespace std::literals;

// Writes down what it is told, under the name that its opening gave it.
class ProbePopup : public UIBasePopup {
public:
    ENGINE_OBJECT(ProbePopup);

    bool IsPopup() const override { return !GetParam<bool>("screen"); }
    bool IsBackButton() const override { return !GetParam<bool>("deaf"); }
    bool IgnoreTransparentBack() const override { return GetParam<bool>("undimmed"); }
    void OnRemoveCallback() override { Note("top"); }
    bool OnBackButton() override {
        Note("back");
        if (GetParam<bool>("closes"))
            Remove();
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

// Opens a popup as a press comes down on it.
class PressOpener final : public UiComponent, public IPointerDownListener {
public:
    ENGINE_OBJECT(PressOpener);

    void OnPointerDown(const UiEvent&) override { Opens(); }

    std::function<void()> Opens;
};

ENGINE_DESCRIBE(PressOpener, UiComponent) {}

namespace {

using enum eUILayer;

struct UIStack : Testing::UiTest {
    UIStack() {
        Templates
            .AddTemplate("plain", R"({"Components": {"UiRect": {}}, "Children": [
                {"Name": "_caption", "Active": false, "Components": {"Label": {}}}]})")
            .AddTemplate("animated", R"({"Template": "templates/ui/Popup",
                "Components": {"ProbePopup": {"OpenAnimation": "OpenAnimation", "CloseAnimation": "CloseAnimation"}}})")
            .AddTemplate("button", R"({"Components": {"UiRect": {}}, "Children": [{"Template": "templates/ui/Button",
                "Components": {"UiRect": {"Anchor": "BottomLeft", "Size": [100, 100]}}}]})")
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

// A box of the system layer holds everything beneath it: what opens there meanwhile, screen or popup, gets no dimming
// of its own, so the box's covers it and takes its taps, until the box has closed.
TEST_F(UIStack, ADimmedPopupAboveKeepsTheDimmingFromWhatOpensBeneathIt) {
    const auto box = Open("box", SYSTEM);
    Open("screen", BASE, "screen");
    const auto terms = Open("terms");
    EXPECT_TRUE(IsDimmedBehind(box));
    EXPECT_FALSE(IsDimmedBehind(terms));
    EXPECT_EQ(Manager().GetLastUIBase(), box);

    box->Remove();
    EXPECT_TRUE(IsDimmedBehind(terms));
    const auto next = Open("next", SYSTEM);
    EXPECT_TRUE(IsDimmedBehind(next));
    next->Remove();
    EXPECT_TRUE(IsDimmedBehind(terms));
}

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

// The back key acts once, on the topmost UI that takes it; a popup that does not take it keeps it from those below,
// and a screen that does not, like a reward flying in, lets it by.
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

// It acts only on the UI that would have taken it when it went down, so a change between two frames while it is held,
// as when a scene gives way to the next, leaves it acting on nothing: nor on a UI reopened from the pool meanwhile.
TEST_F(UIStack, TheBackKeyActsOnlyOnTheUIThatWouldHaveTakenItWhenItWentDown) {
    const auto hold = [&](const std::function<void()>& meanwhile) {
        GetPlatform().PostKey(Key::Back, true);
        RunFrames();
        meanwhile();
        GetPlatform().PostKey(Key::Back, false);
        RunFrames();
        return Heard();
    };
    const auto a = Open("a");
    EXPECT_EQ(hold([] {}), "a:back ");
    Ref<ProbePopup> b;
    EXPECT_EQ(hold([&] { b = Open("b"); }), "");
    EXPECT_EQ(hold([&] { Manager().Remove(b); }), "a:top ");
    EXPECT_EQ(hold([&] {
                  Manager().Remove(a);
                  ASSERT_EQ(Open("c"), a);
              }),
              "");
    const auto busy = Open("busy", SYSTEM, "deaf");
    EXPECT_EQ(hold([&] { Manager().Remove(busy); }), "c:top ");
    EXPECT_EQ(hold([] {}), "c:back ");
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
// tap opened it as it came down or after it was let go, and however many refused taps came between; each gap is in
// frames of 1/60 s from the release of the tap before.
TEST_F(UIStack, APopupTakesNoSecondTapOfTheTapThatOpenedIt) {
    const glm::vec2 at{20, 20};
    bool opensOnPress = false;
    Ref<ProbePopup> popup;
    Show(R"({"Components": {"UiRect": {}, "Image": {}, "PressOpener": {}}})").Get<PressOpener>()->Opens = [&] {
        if (std::exchange(opensOnPress, false))
            popup = Open("a");
    };
    const auto taps = [&](bool onPress, std::initializer_list<int> gaps) {
        opensOnPress = onPress;
        Tap(at);
        if (!onPress)
            popup = Open("a");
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

// A finger that was down as a popup opened by itself, as when a play is lost under it, opened nothing: the first tap
// after it is lifted is the popup's.
TEST_F(UIStack, AFingerHeldAsAPopupOpensByItselfIsNoFirstTap) {
    const glm::vec2 at{20, 20};
    for (const int gap : {1, 3, 21}) {
        Press(at);
        RunSeconds(0.5);
        const auto popup = Open("a");
        RunSeconds(2);
        Release(at);
        RunFrames(gap - 1);
        Tap(at);
        EXPECT_EQ(Heard(), "a:back ") << gap;
        Manager().Remove(popup);
        RunSeconds(1);
    }
}

// What a closing popup uncovers takes no second tap of a double tap on its close, with or without a close animation
// (0.15 s), nor a tap within a double tap's time of one that landed on the popup while it closed; each gap is in frames
// of 1/60 s from the release of the tap before. A close that no tap asked for leaves it as it was.
TEST_F(UIStack, WhatAClosingPopupUncoversTakesNoSecondTapOfTheTapThatClosedIt) {
    const glm::vec2 onButton{20, 20};
    int clicks = 0;
    const auto under = Manager().Add<ProbePopup>("button", BASE, UIParams{{"name", "under"s}, {"screen", true}});
    const Connection counting = under->GetNode().FindBelow<Button>()->Clicked.Connect([&] { ++clicks; });
    const auto closes = [&](const char* key, std::initializer_list<int> gaps) {
        Manager().Add<ProbePopup>(key, BASE, UIParams{{"name", "over"s}, {"closes", true}});
        RunSeconds(0.5);
        if (gaps.size() == 0) {
            HitKey(Key::Back);
            RunFrames(12);
        }
        Tap(onButton);
        for (const int gap : gaps) {
            RunFrames(gap - 1);
            Tap(onButton);
        }
        RunSeconds(0.5);
        Heard();
        return std::exchange(clicks, 0);
    };
    for (const char* key : {"plain", "animated"}) {
        for (const int gap : {1, 9, 10, 21})
            EXPECT_EQ(closes(key, {gap}), 0) << key << ", " << gap;
        EXPECT_EQ(closes(key, {22}), 1) << key;
        EXPECT_EQ(closes(key, {5, 12}), 0) << key;
        EXPECT_EQ(closes(key, {}), 1) << key;
    }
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
