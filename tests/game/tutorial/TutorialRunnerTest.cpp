/*
 * Plays tutorials written as small JSON step lists through the tutorial manager, frame by frame,
 * and checks when they end, what they log and what the mask, holes and cursor show meanwhile. A
 * test authors its lists first and then starts one by its number, because a start looks the list
 * up among the mounted settings. Ends of tutorials started through the fixture append their skip
 * flag to one shared list, which a test reads or empties. The last test comes in from outside,
 * through trigger rows and raised events, and reads the player's record of finished tutorials.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/tutorial/EventTriggerManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/UITutoriallGuidePopup.h"
#include "kit/ui/UIManager.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

namespace {

using namespace Game::Tutorial;
using namespace testing;
using Game::UITutoriallGuidePopup;
using Mox::UI::UIManager;

// Waits for nothing, so it costs just the one frame that a step takes: alone it ends in 2 frames,
// its own and the one for the end.
constexpr const char* Instant = R"({"$type": "ClearFocus"})";
constexpr const char* Page = R"({"$type": "UIGuidePopup", "Ref": "templates/tutorial/pages/DryMonster"})";
constexpr const char* AwaitTap = R"({"$type": "Focus", "WaitCallback": true,
    "PositionValue": {"$type": "Constant", "Vector2": [2, 3]}, "Rect": {"x": -1, "y": -1, "width": 200, "height": 80}})";

class TutorialRunnerTest : public Testing::GameDataTest {
protected:
    TutorialRunnerTest() {
        Engine::Camera& camera = Engine::Node::Create("Camera").Add<Engine::Camera>();
        camera.IsMain = true;
        camera.OrthographicSize = 6.4f;
    }

    // They are named "0", "1" and so on.
    void Author(const std::vector<std::vector<std::string>>& tutorials) {
        for (std::size_t index = 0; index < tutorials.size(); ++index) {
            _content.AddSettings(
                fmt::format("settings/game/Tutorial/{}", index),
                fmt::format(R"({{"$type": "TutorialDataSet", "DataList": [{}]}})", fmt::join(tutorials[index], ",")));
        }
        _content.Mount();
    }

    // Copies the row into a shared record, so the caller's temporary may go while the tutorial
    // runs. An empty Ends does not prove that a tutorial still runs, since one that is cleared
    // away adds nothing either.
    bool Start(TutorialDataTableRecord row = {7, "0", true}, bool force = false) {
        return Manager().StartTutorial(
            std::make_shared<TutorialDataTableRecord>(row), [this](bool isSkip) { Ends.push_back(isSkip); },
            Mox::UI::eUILayer::BASE, force);
    }

    // Counts frames until nothing is in progress, 0 if nothing was. The cap of 100 turns a step
    // that never finishes into a wrong count instead of an endless loop.
    int FramesToEnd() {
        int frames = 0;
        for (; Manager().IsProgressing() && frames < 100; ++frames)
            RunFrames();
        return frames;
    }

    void TapWorld(glm::vec2 point) { Tap(Engine::Camera::Main()->WorldToScreen(point)); }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    static Engine::Ref<UITutorialWindow> Window() { return UIManager::Instance()->GetUIBase<UITutorialWindow>(); }
    static bool IsMasked() { return Window()->UIFocus->MaskBG->GetNode().IsActive(); }
    static std::vector<FocusUnit*> Holes() { return Window()->GetNode().FindAllBelow<FocusUnit>(); }

    template <class Table>
    static void SetRows(const Table& table, std::string_view json) {
        const_cast<Table&>(table).InitializeFromJsonData(json);
    }

    // True for a skip.
    std::vector<bool> Ends;
    Testing::LogCapture Logged;

private:
    Testing::TestContent _content;
};

TEST_F(TutorialRunnerTest, EveryStepTakesAFrameAndTheEndOneMore) {
    // Each number is one frame per step plus one for the end: three steps give 4, an empty list 1.
    // A null entry costs nothing, so null and Instant give 2. A wait without a duration takes one
    // frame more than the 2 of a plain step, and 0.04 seconds three more.
    const std::vector<std::pair<std::vector<std::string>, int>> cases{
        {{Instant, R"({"$type": "InputDelegate"})", R"({"$type": "SetGameLock", "Pause": true})"}, 4},
        {{}, 1},
        {{"null", Instant}, 2},
        {{R"({"$type": "WaitForSeconds"})"}, 3},
        {{R"({"$type": "WaitForSeconds", "Duration": 0.04})"}, 5},
        // Outside a play these find nothing.
        {{R"({"$type": "InputDelegate", "Delegator": {"$type": "PressMonster", "Color": "Red"}})",
          R"({"$type": "InputDelegate", "Delegator": {"$type": "PressBucket"}})",
          R"({"$type": "InputDelegate", "Delegator": {"$type": "PressItem", "Id": 1}})",
          R"({"$type": "Focus", "PositionValue": {"$type": "MonsterPosition", "Color": "Red"}})",
          R"({"$type": "Focus", "PositionValue": {"$type": "BucketPosition"}})",
          R"({"$type": "Focus", "PositionValue": {"$type": "ItemPosition", "Id": 1}})",
          R"({"$type": "Focus", "PositionValue": {"$type": "ObjectPathPosition", "Path": "Nowhere"}})"},
         8},
    };
    const auto tutorials = std::views::keys(cases);
    Author({tutorials.begin(), tutorials.end()});

    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        // Index 7 plays in every round, so an end reached this way is not entered as done in
        // TutorialInfo; if it were, the next round would be refused.
        ASSERT_TRUE(Start({7, std::to_string(index)}));
        EXPECT_EQ(FramesToEnd(), cases[index].second);
        EXPECT_THAT(std::exchange(Ends, {}), ElementsAre(false));
        EXPECT_FALSE(Window());
    }
    EXPECT_THAT(Logged.Infos, Contains(HasSubstr("Complete Tutorial (7) isSKip (False)")));
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

TEST_F(TutorialRunnerTest, RefusesWhatIsDoneMissingOrInTheWay) {
    Author({{Instant}});
    Player().TutorialInfo().Apply(7, true);
    EXPECT_FALSE(Start({7, "0"}));
    EXPECT_FALSE(Start({8, ""}));
    // Two refusals but one error: a finished tutorial is turned down silently, while a failed
    // lookup is logged.
    EXPECT_THAT(Logged.Errors, ElementsAre("tutorialDataSet == null"));
    EXPECT_FALSE(Start({8, "Missing"}));
    EXPECT_FALSE(Window());

    EXPECT_TRUE(Start({.Index = 7, .Code = "0", .Repeatable = true}));
    EXPECT_FALSE(Window()->SkipButton->GetNode().IsActive());
    // Force does not get past a tutorial that is in progress, even for an index that is not done.
    EXPECT_FALSE(Start({8, "0"}, true));
    FramesToEnd();
    // Once nothing runs, force does get past the record, here for a row that is not repeatable.
    EXPECT_TRUE(Start({7, "0"}, true));
}

TEST_F(TutorialRunnerTest, AWindowThatDoesNotOpenFailsTheStart) {
    Author({{Instant}});
    Engine::AssetRef& window = OutgamePrefabPath::Instance()->UITutorialWindow;
    // The settings object is shared beyond this test, so the good path is kept and put back. Only
    // EXPECT checks come between, which do not leave the test early and so cannot skip that.
    const Engine::AssetRef good = std::exchange(window, {"templates/tutorial/Missing"});
    EXPECT_FALSE(Start());
    EXPECT_THAT(Logged.Errors, Contains("tutorial window is null"));
    RunFrames(3);
    EXPECT_THAT(Ends, IsEmpty());

    window = good;
    EXPECT_TRUE(Start());
}

TEST_F(TutorialRunnerTest, AStepThatCanNeverBeAnsweredIsLoggedAndPassed) {
    Author({{R"({"$type": "UIGuidePopup"})"},
            {R"({"$type": "UIGuidePopup", "Ref": "templates/tutorial/Missing"})"},
            {R"({"$type": "Focus", "WaitCallback": true})"},
            {R"({"$type": "Focus", "FocusId": 4, "WaitCallback": true, "PositionValue": {"$type": "Constant"},
                 "Rect": {"width": 0, "height": 0}})"},
            {AwaitTap}});
    const char* errors[] = {"cannot be opened", "cannot be opened", "has no position",
                            "focus.sizeDelta.x == 0 && focus.sizeDelta.y == 0 (4)", "cannot be made"};
    for (int index = 0; index < std::ssize(errors); ++index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(Start({7, std::to_string(index)}));
        // The hole's template is set on the window, which exists only once Start has returned, and
        // has to change before the first frame runs the step.
        if (index == 4)
            Window()->UIFocus->FocusUnitRef = {"templates/tutorial/Missing"};
        // One frame for the step and one for the end: WaitCallback holds nothing up when there is
        // nothing to tap or close.
        EXPECT_EQ(FramesToEnd(), 2);
        EXPECT_THAT(std::exchange(Logged.Errors, {}), Contains(HasSubstr(errors[index])));
    }
}

TEST_F(TutorialRunnerTest, OnlyATapInItsHoleEndsAnAwaitedFocus) {
    Author({{R"({"$type": "Focus", "PositionValue": {"$type": "Constant"}})",
             R"({"$type": "Focus", "FocusId": 2, "PositionValue": {"$type": "Constant", "Vector2": [0, -3]}})", Instant,
             AwaitTap}});
    Start();
    // The first step waits for the first frame. These two frames run the two Focus steps, the
    // third runs the clearing step and the fourth the awaited focus.
    RunFrames(2);
    EXPECT_TRUE(IsMasked());
    RunFrames();
    EXPECT_FALSE(IsMasked());
    EXPECT_FALSE(Window()->CursorTrs->IsActive());
    RunFrames();
    EXPECT_TRUE(IsMasked());

    // Three Focus steps have run but there are two holes: AwaitTap names no FocusId, like the
    // first step, so it takes over that step's hole, which comes first.
    ASSERT_THAT(Holes(), SizeIs(2));
    const Engine::Rect hole = Holes().front()->Focus->WorldBounds();
    // The rectangle's x and y move the centre: (2, 3) plus (-1, -1) is (1, 2). Its 200 by 80 is 2
    // by 0.8 world units, so the hole runs from (0, 1.6) to (2, 2.4), and the cursor points at its
    // centre.
    EXPECT_LT(glm::distance(hole.Min, {0, 1.6f}) + glm::distance(hole.Max, {2, 2.4f}), 0.001f);
    EXPECT_LT(glm::distance(Window()->CursorTrs->WorldPosition(), {1, 2, 0}), 0.001f);

    // (0, -3) is where the cleared hole of FocusId 2 was, and (1, 2.5) lies only 0.1 above the top
    // edge at 2.4.
    for (const glm::vec2 elsewhere : {glm::vec2(0, -3), glm::vec2(0, 0), glm::vec2(1, 2.5f)})
        TapWorld(elsewhere);
    HitKey(Engine::Key::Back);
    RunFrames(3);
    EXPECT_THAT(Ends, IsEmpty());
    TapWorld({1.9f, 1.7f});
    RunFrames();
    EXPECT_THAT(Ends, ElementsAre(false));
}

// They follow the node that was there when the step began, stay where it was last once it has gone, and read no place
// at all once the mask is off.
TEST_F(TutorialRunnerTest, TheHoleAndTheHandStayWhereTheirTargetWasLast) {
    Engine::Node& mark = Engine::Node::Create("Mark");
    mark.SetWorldPosition({1, 1, 0});
    Author(
        {{R"({"$type": "Focus", "WaitCallback": true, "PositionValue": {"$type": "ObjectPathPosition", "Path": "Mark"},
        "Rect": {"x": 0.5, "y": 0, "width": 100, "height": 100}})"}});
    Start();
    RunFrames(2);
    const auto shown = [] {
        return std::vector{Window()->CursorTrs->WorldPosition(), Holes().front()->Focus->GetNode().WorldPosition()};
    };
    // The offset of 0.5 in x is added to the node's place: 2 plus 0.5 gives the 2.5 expected of
    // both hole and hand.
    mark.SetWorldPosition({2, 1, 0});
    RunFrames();
    EXPECT_THAT(shown(), Each(Truly([](glm::vec3 at) { return glm::distance(at, {2.5f, 1, 0}) < 0.001f; })));
    mark.Destroy();
    RunFrames(2);
    EXPECT_THAT(shown(), Each(Truly([](glm::vec3 at) { return glm::distance(at, {2.5f, 1, 0}) < 0.001f; })));

    int reads = 0;
    ASSERT_TRUE(Window()->UIFocus->TryFocus(5, [&] { return glm::vec3(++reads, 0, 0); }, 10, 10));
    RunFrames();
    EXPECT_GT(reads, 1);
    Window()->UIFocus->ClearFocus();
    reads = 0;
    RunFrames(2);
    EXPECT_EQ(reads, 0);
}

TEST_F(TutorialRunnerTest, AHoleFitsARectangleButForTheLengthsThatAreForced) {
    Author({{AwaitTap}});
    Start();
    const Engine::UiRect& skip = Window()->SkipButton->GetRect();
    // A length of 0 takes over the rectangle's own, and 50 is forced on the height. No frame has
    // run since the start, so the authored step has made no hole and this one is the first.
    ASSERT_TRUE(Window()->UIFocus->TryFocus(3, skip, 1, -2, 0, 50));
    const Engine::UiRect& hole = *Holes().front()->Focus;
    EXPECT_LT(glm::distance(hole.Size(), {skip.Size().x, 50}), 0.01f);
    EXPECT_LT(glm::distance(hole.WorldCorners()[1], skip.WorldCorners()[1] + glm::vec3(1, -2, 0)), 0.001f);
}

TEST_F(TutorialRunnerTest, TheEndOfOneCanStartTheNextInACleanWindow) {
    Author({{AwaitTap}, {R"({"$type": "WaitForSeconds", "Duration": 0.1})"}});
    // This start has its own callback, so its end does not reach Ends. The inner Start runs from
    // inside the end of the first tutorial, and its end is the only one noted.
    Manager().StartTutorial(
        std::make_shared<TutorialDataTableRecord>(TutorialDataTableRecord{7, "0", true}),
        [this](bool isSkip) { EXPECT_TRUE(isSkip && Start({8, "1"})); }, Mox::UI::eUILayer::BASE, false);
    RunSeconds(0.3);
    const Engine::Ref<UITutorialWindow> first = Window();
    TapWorld(first->SkipButton->GetRect().WorldBounds().Center());

    // The same window serves both. The second tutorial only waits, so whatever still showed here
    // would be left from the first, and its 0.1 seconds keep it running through these checks.
    ASSERT_EQ(Window(), first);
    EXPECT_FALSE(first->CursorTrs->IsActive());
    EXPECT_FALSE(first->Prompt->IsActive());
    EXPECT_FALSE(IsMasked());
    EXPECT_THAT(Holes(), IsEmpty());
    FramesToEnd();
    EXPECT_THAT(Ends, ElementsAre(false));
}

TEST_F(TutorialRunnerTest, ClosingEveryUIEndsItWithoutAWord) {
    Author({{Page, Page}});
    Start();
    RunFrames(2);
    // Its close callback runs as it is cleared away.
    UIManager::Instance()->GetUIBase<UITutoriallGuidePopup>()->OnClickOk();
    UIManager::Instance()->Clear();
    RunSeconds(0.5);
    EXPECT_FALSE(UIManager::Instance()->GetLastUIBase());
    EXPECT_THAT(Ends, IsEmpty());

    // And now when its step is gone already.
    ASSERT_TRUE(Start());
    RunFrames(2);
    UIManager::Instance()->GetUIBase<UITutoriallGuidePopup>()->OnClickOk();
    Manager().GetNode().DestroyNow();
    RunFrames();
    UIManager::Instance()->Clear();
    EXPECT_THAT(Ends, IsEmpty());
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

TEST_F(TutorialRunnerTest, TheFirstRowThatCanActDoes) {
    using namespace Game::Event;
    Author({{AwaitTap}});
    SetRows(*Tables().TutorialDataTable, R"([{"Index": 1, "Code": "0"}, {"Index": 2, "Code": "0"},
                                             {"Index": 3, "Code": "0"}, {"Index": 9, "Code": "0"}])");
    // Numbers the rows from 1 in the order of the calls. The default for more supplies the two
    // fields a row needs to act, so a row that passes its own text lacks whatever it does not
    // name.
    auto row = [index = 0](const char* type, const char* values, const char* action,
                           const char* more = R"("ConditionRequire": true, "Action": "START_TUTORIAL")") mutable {
        return fmt::format(
            R"({{"Index": {}, "EventTriggerType": "{}", "EventTriggerValue": [{}], "ActionValue": [{}], {}}})", ++index,
            type, values, action, more);
    };
    // No row that names tutorial 9 may act.
    const std::vector rows{
        row("ENTER_STAGE", "", R"("9")"),
        row("ENTER_STAGE", R"("five")", R"("9")"),
        row("START_STAGE", R"("5")", R"("9")"),
        row("ENTER_STAGE", R"("5")", R"("9")", R"("Action": "START_TUTORIAL")"),
        row("ENTER_STAGE", R"("5")", R"("9")", R"("ConditionRequire": true)"),
        row("ENTER_STAGE", R"("5")", R"("9")",
            R"("ConditionType": "IsClearStage", "ConditionValue": ["4"], "ConditionRequire": true, "Action": "START_TUTORIAL")"),
        row("ENTER_STAGE", R"("5")", ""),
        row("ENTER_STAGE", R"("5")", R"("x", "9")"),
        row("ENTER_STAGE", R"("5")", R"("404")"),
        row("ENTER_STAGE", R"("5")", R"("1")"),
        row("ENTER_STAGE", R"(" +5")", R"("2")"),
        row("ENTER_LOBBY", R"("anything")", R"("3")"),
    };
    SetRows(*Tables().EventTriggerDataTable, fmt::format("[{}]", fmt::join(rows, ",")));

    const auto raise = [](const IEventTrigger& trigger) { return EventTriggerManager::Instance().RaiseEvent(trigger); };
    const auto skipAndList = [] {
        Manager().OnSkip();
        const auto done = std::views::keys(Player().TutorialInfo().Container());
        return std::vector(done.begin(), done.end());
    };
    EXPECT_EQ(raise(EndStage(5)), ACTION_TYPE::NONE);
    EXPECT_EQ(raise(EnterStage(6)), ACTION_TYPE::NONE);
    // The rows before the one for tutorial 1 are passed over for a bad or missing value, another
    // event, a missing field, an unmet condition or action values that lead to no tutorial.
    EXPECT_EQ(raise(EnterStage(5)), ACTION_TYPE::START_TUTORIAL);
    // The lobby row would match, but tutorial 1 is still in progress.
    EXPECT_EQ(raise(EnterLobby()), ACTION_TYPE::NONE);
    EXPECT_THAT(skipAndList(), ElementsAre(1));
    // Tutorial 1 is done now, so the search goes on to the row for 2, whose " +5" is read as 5.
    EXPECT_EQ(raise(EnterStage(5)), ACTION_TYPE::START_TUTORIAL);
    EXPECT_THAT(skipAndList(), ElementsAre(1, 2));
    EXPECT_EQ(raise(EnterStage(5)), ACTION_TYPE::NONE);
    EXPECT_EQ(raise(EnterLobby()), ACTION_TYPE::START_TUTORIAL);
    EXPECT_THAT(skipAndList(), ElementsAre(1, 2, 3));
}

}
