#include "engine/ui/Label.h"
#include "game/play/GameCache.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleArea.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/BattleUnitController.h"
#include "game/play/events/GameEvents.h"
#include "game/play/hud/ItemButton.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyBucket.h"
#include "game/play/monsters/VoppyMonster.h"
#include "game/tutorial/UIFocus.h"
#include "game/tutorial/UITutorialWindow.h"
#include "game/tutorial/UITutoriallGuidePopup.h"
#include "game/tutorial/commands/Commands.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIPopupHelper.h"
#include "support/GameTest.h"

namespace Game {
namespace {

using namespace testing;
using Tutorial::UITutorialWindow;

constexpr int FirstStage = 1;
constexpr int ItemStage = 4;
constexpr int FirstStageTutorial = 1;
constexpr int ItemTutorial = 3;

// The shipped tutorials in the real game. It is offline, so the action logs stay in their file.
class PlayTutorialTest : public Testing::GameTest {
protected:
    explicit PlayTutorialTest(std::uint64_t seed = 1) : GameTest({.Seed = seed, .ScreenSize = {720, 1280}}) {
        StartInLobby({.Offline = true});
    }
    ~PlayTutorialTest() override { EXPECT_THAT(Logged.Errors, IsEmpty()); }

    static GameInstance& Play() { return GameInstance::Current(); }
    static bool IsDone(int tutorial) { return Player().TutorialInfo().IsComplete(tutorial); }
    static bool AwaitsTap() {
        const auto* window = Find<UITutorialWindow>();
        return window && window->Prompt->IsActiveInHierarchy();
    }

    // Confirms the pages until the hand asks for a tap. False when the tutorial ends first.
    bool ReadOn() {
        const auto needsPlayer = [] {
            return Find<UITutoriallGuidePopup>() || AwaitsTap() || !Find<UITutorialWindow>();
        };
        while (RunUntil(needsPlayer, 10) && Find<UITutoriallGuidePopup>())
            HitKey(Engine::Key::Back);
        return AwaitsTap();
    }

    void Follow() {
        for (int taps = 0; taps < 20 && ReadOn(); ++taps)
            Tap(*Find<UITutorialWindow>()->CursorTrs);
    }

    // Follows the tutorial until the page of that name opens. False when the tutorial ends first.
    bool FollowUntilPage(std::string_view name) {
        const auto page = [] {
            const auto* popup = Find<UITutoriallGuidePopup>();
            return popup ? popup->GetNode().Name() : std::string();
        };
        const auto needsPlayer = [&] { return !page().empty() || AwaitsTap() || !Find<UITutorialWindow>(); };
        for (int steps = 0; steps < 40 && RunUntil(needsPlayer, 10) && Find<UITutorialWindow>(); ++steps) {
            if (page() == name)
                return true;
            if (page().empty())
                Tap(*Find<UITutorialWindow>()->CursorTrs);
            else
                HitKey(Engine::Key::Back);
        }
        return false;
    }

    static Battle::BattleUnit* FindHelmeted() {
        for (Battle::BattleUnit* unit : Play().BattleArea->BattleUnitController->GetUnitList()) {
            const auto potions = unit->Info.HpSet->Currenct();
            if (!potions.empty() && potions.back()->Count() == 2)
                return unit;
        }
        return nullptr;
    }

    static void ExpectPlayIsFree() {
        EXPECT_EQ(Find<UITutorialWindow>(), nullptr);
        EXPECT_FALSE(Play().Time.IsPause());
        EXPECT_FALSE(Play().Input.IsLock());
    }

    // Those of the pages, and the funnel step that opens the first stage's tutorial.
    std::vector<std::string> TutorialLogs() {
        RunSeconds(0.5);
        std::vector<std::string> logs;
        std::istringstream lines(GetPlatform().GetDataFolder().Read("ClientActionLog.txt").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.find("TUTORIAL") != std::string::npos || line.find("FUNNEL_8") != std::string::npos)
                logs.push_back(line);
        }
        return logs;
    }
};

TEST_F(PlayTutorialTest, TheHandLeadsToABlueHitAndARedOne) {
    EnterStage(FirstStage);
    std::vector<MonsterColorType> hits;
    const auto listener = Event::OnHitEnemy::AddListener(
        [&](const Event::OnHitEnemy& hit) { hits.push_back(hit.PotionStackInfo->MonsterColorList().front()); });
    Follow();
    EXPECT_THAT(hits, ElementsAre(MonsterColorType::Blue, MonsterColorType::Red));
    EXPECT_TRUE(IsDone(FirstStageTutorial));
    ExpectPlayIsFree();
}

// A window that changes shape while the hand points leaves the hand on what it points at, from the first frame of the
// new shape, and the tutorial goes on.
TEST_F(PlayTutorialTest, TheHandKeepsToItsTargetWhenTheWindowChangesShape) {
    EnterStage(FirstStage);
    std::vector<MonsterColorType> hits;
    const auto listener = Event::OnHitEnemy::AddListener(
        [&](const Event::OnHitEnemy& hit) { hits.push_back(hit.PotionStackInfo->MonsterColorList().front()); });
    ASSERT_TRUE(ReadOn());
    // What they show, a monster or the bucket, stays where it is in the world.
    const auto places = [] {
        std::vector<glm::vec3> found{Find<UITutorialWindow>()->CursorTrs->WorldPosition()};
        for (const auto* hole : Engine::Service<Engine::World>().FindAll<Tutorial::FocusUnit>())
            found.push_back(hole->Focus->GetNode().WorldPosition());
        return found;
    };
    const std::vector<glm::vec3> shown = places();
    for (const glm::ivec2 size : {glm::ivec2(1080, 2520), {960, 540}, {540, 960}}) {
        GetPlatform().GetDisplay().Resize(size);
        RunFrames(1);
        const std::vector<glm::vec3> now = places();
        ASSERT_EQ(now.size(), shown.size());
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_LT(glm::distance(now[i], shown[i]), 0.01f) << size.x << "x" << size.y << ", " << i;
    }
    Follow();
    EXPECT_THAT(hits, ElementsAre(MonsterColorType::Blue, MonsterColorType::Red));
    EXPECT_TRUE(IsDone(FirstStageTutorial));
}

// The page about the helmet points at the goblin in the helmet, wherever it stands, and goes on pointing at it when it
// moves.
class HelmetPageTest : public PlayTutorialTest, public WithParamInterface<std::uint64_t> {
protected:
    HelmetPageTest() : PlayTutorialTest(GetParam()) {}

    static Battle::BattleUnit& Helmeted() {
        if (Battle::BattleUnit* unit = FindHelmeted())
            return *unit;
        throw std::runtime_error("no goblin wears a helmet");
    }
    static std::vector<glm::vec2> Shown() {
        std::vector<glm::vec2> found{Find<UITutorialWindow>()->CursorTrs->WorldPosition()};
        for (const auto* hole : Engine::Service<Engine::World>().FindAll<Tutorial::FocusUnit>())
            found.emplace_back(hole->Focus->GetNode().WorldPosition());
        return found;
    }
};

TEST_P(HelmetPageTest, PointsAtTheGoblinInTheHelmetAndFollowsIt) {
    EnterStage(FirstStage);
    ASSERT_TRUE(FollowUntilPage("Helmet"));
    Battle::BattleUnit& goblin = Helmeted();
    const auto head = [&] { return glm::vec2(goblin.GetWorldPosition(Battle::IBattleTarget::Pivot::HitPivot)); };
    for (const glm::vec2 shown : Shown())
        EXPECT_LT(glm::distance(shown, head()), 0.01f);

    goblin.GetNode().SetWorldPosition(goblin.GetNode().WorldPosition() + glm::vec3(1.5f, 0.4f, 0));
    RunFrames(1);
    for (const glm::vec2 shown : Shown())
        EXPECT_LT(glm::distance(shown, head()), 0.01f);
    Follow();
    EXPECT_TRUE(IsDone(FirstStageTutorial));
}

// The goblin it named, not whichever wears a helmet now: once that one has gone they stay where it was last.
TEST_P(HelmetPageTest, KeepsToTheGoblinItNamedUntilItHasGone) {
    EnterStage(FirstStage);
    ASSERT_TRUE(FollowUntilPage("Helmet"));
    Battle::BattleUnit& goblin = Helmeted();
    const std::vector<glm::vec2> before = Shown();
    goblin.Expire = Battle::BattleUnit::ExpireInfo{};
    RunFrames(2);
    const std::vector<glm::vec2> after = Shown();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_LT(glm::distance(after[i], before[i]), 0.01f) << i;
}

INSTANTIATE_TEST_SUITE_P(Seeds, HelmetPageTest, Values(1, 3));

// Each page says what it says from the frame that opens it, and the window's Skip has gone by then.
TEST_F(PlayTutorialTest, APageShowsItsTextInTheFrameThatOpensIt) {
    EnterStage(FirstStage);
    std::vector<std::string> pages;
    Engine::Ref<UITutoriallGuidePopup> seen;
    for (int frames = 0; frames < 60 * 60 && Find<UITutorialWindow>(); ++frames) {
        RunFrames(1);
        auto* popup = Find<UITutoriallGuidePopup>();
        if (popup && popup != seen.Get()) {
            seen = popup;
            const std::string& name = pages.emplace_back(popup->GetNode().Name());
            for (const auto* label : popup->GetNode().FindAllBelow<Engine::Label>())
                EXPECT_FALSE(label->Text().empty()) << name << ": " << label->GetNode().Path();
            EXPECT_FALSE(Find<UITutorialWindow>()->SkipButton->GetNode().IsActiveInHierarchy()) << name;
            RunSeconds(0.3);
            HitKey(Engine::Key::Back);
        } else if (!popup && AwaitsTap()) {
            Tap(*Find<UITutorialWindow>()->CursorTrs);
        }
    }
    EXPECT_THAT(pages, ElementsAre("Goblins", "Squeeze", "Throw", "Helmet", "ColourOrder", "DryMonster"));
}

// A box over the play pauses it, and with it the time of each step that waits for the play to go on: the first page
// opens after as much of the play as it would without the box, and the helmet page still finds a goblin in a helmet.
TEST_F(PlayTutorialTest, ABoxOverThePlayHoldsTheTutorialsWaitsBack) {
    EnterStage(FirstStage);
    WaitFor<UITutorialWindow>();
    double played = 0;
    bool wasFree = false;
    std::map<std::string, double> pages;
    Engine::Ref<UITutoriallGuidePopup> seen;
    for (int frames = 0; frames < 60 * 120 && Find<UITutorialWindow>(); ++frames) {
        RunFrames(1);
        played += Play().Time.GetDeltaTime();
        auto* popup = Find<UITutoriallGuidePopup>();
        const bool isFree = !Play().Time.IsPause();
        if (popup && popup != seen.Get()) {
            seen = popup;
            pages[popup->GetNode().Name()] = played;
            if (popup->GetNode().Name() == "Helmet")
                EXPECT_TRUE(FindHelmeted());
            RunSeconds(0.3);
            HitKey(Engine::Key::Back);
        } else if (!popup && AwaitsTap()) {
            Tap(*Find<UITutorialWindow>()->CursorTrs);
        } else if (isFree && !wasFree) {
            const auto box = UIPopupHelper::GetMessageBox_Ok();
            RunSeconds(8);
            EXPECT_TRUE(Play().Time.IsPause());
            Tap(box->OkButton->GetNode());
            ASSERT_TRUE(RunUntil([&] { return !box->IsOpened(); }, 5));
        }
        wasFree = isFree;
    }
    EXPECT_THAT(pages, Contains(Pair("Helmet", _)));
    EXPECT_THAT(pages, Contains(Pair("Goblins", Ge(5.5))));
}

// Squeezed by hand, past the tutorial's locks, which keep the player's taps and keys from them.
TEST_F(PlayTutorialTest, MonstersSqueezedDryDoNotHoldItUp) {
    EnterStage(FirstStage);
    WaitFor<UITutoriallGuidePopup>();
    const auto& monsters = Play().VoppyArea->VoppyUnitController->MonsterContainer;
    for (int squeeze = 0; squeeze < 5; ++squeeze) {
        for (const auto& monster : monsters) {
            monster->OnPress({});
            RunFrames(1);
        }
    }
    Play().VoppyArea->BucketController->VoppyBucket->OnPress({});
    for (const auto& monster : monsters)
        ASSERT_TRUE(monster->StatController.IsDead());
    Follow();
    EXPECT_TRUE(IsDone(FirstStageTutorial));
    ExpectPlayIsFree();
}

TEST_F(PlayTutorialTest, ASkipLetsGoOfEveryLockAndIsRemembered) {
    EnterStage(FirstStage);
    ASSERT_TRUE(ReadOn());
    EXPECT_TRUE(Play().Time.IsPause());
    EXPECT_THAT(Play().Input.LockContainer, SizeIs(Gt(1)));

    Tap(Find<UITutorialWindow>()->SkipButton->GetNode());
    ExpectPlayIsFree();
    EnterStage(FirstStage);
    ExpectPlayIsFree();
}

// A path that finds nothing is no error: the hand would point at the middle of the screen.
TEST_F(PlayTutorialTest, EveryPathThatTheHandPointsAtIsOnItsScreen) {
    const auto pathsFound = [](std::string_view code) {
        std::map<std::string, bool> found;
        const auto tutorial = Tutorial::TutorialDataSet::Get(code);
        for (const auto& step : tutorial->DataList) {
            const auto* focus = dynamic_cast<const Tutorial::Focus*>(step.get());
            const Tutorial::IPositionValue* position = focus ? focus->PositionValue.get() : nullptr;
            if (const auto* target = dynamic_cast<const Tutorial::ObjectPathPosition*>(position))
                found[target->Path] = Engine::Service<Engine::World>().FindNode(target->Path) != nullptr;
        }
        return found;
    };
    const auto allFound = AllOf(Not(IsEmpty()), Each(Pair(_, true)));
    EXPECT_THAT(pathsFound("Lobby"), allFound);
    EnterStage(ItemStage);
    EXPECT_THAT(pathsFound("Items"), allFound);
}

TEST_F(PlayTutorialTest, LeavingRecordsNothing) {
    EnterStage(FirstStage);
    WaitFor<UITutoriallGuidePopup>();
    Play().OnClickBackButton(true);
    ReachLobby();
    EXPECT_EQ(Find<UITutorialWindow>(), nullptr);
    EXPECT_EQ(Find<UITutoriallGuidePopup>(), nullptr);
    EXPECT_EQ(UITutoriallGuidePopup::GetStageIndex(), -1);

    EnterStage(FirstStage);
    EXPECT_TRUE(ReadOn());
}

TEST_F(PlayTutorialTest, APageIsConfirmedOnceHoweverOftenItIsTapped) {
    EnterStage(FirstStage);
    Follow();
    // The last two close slowly enough to hear the back key again and again.
    std::vector<Matcher<std::string>> expected{HasSubstr("FUNNEL_8")};
    for (int page = 0; page < 6; ++page) {
        expected.push_back(HasSubstr("START"));
        expected.push_back(AllOf(HasSubstr("COMPLETE"), HasSubstr(R"(\"stage\":1)")));
    }
    EXPECT_THAT(TutorialLogs(), ElementsAreArray(expected));
}

TEST_F(PlayTutorialTest, TheItemsThatItShowsWorkAndCostNothing) {
    const auto counts = [] {
        return std::pair(ItemButton::GetItemCount(ITEMTYPE::INGAMEITEM_1),
                         ItemButton::GetItemCount(ITEMTYPE::INGAMEITEM_2));
    };
    const auto before = counts();
    EnterStage(ItemStage);
    int kills = 0;
    const auto listener = Event::OnHitEnemy::AddListener([&](const Event::OnHitEnemy& hit) { kills += hit.IsDead; });
    WaitFor<UITutorialWindow>();
    Follow();

    EXPECT_TRUE(IsDone(ItemTutorial));
    ExpectPlayIsFree();
    EXPECT_GT(kills, 0);
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(GameCache::Current().ActionLogCache.GetUseTotalCount(), 0);
    for (const int slot : {1, 2})
        EXPECT_FALSE(GameCache::Current().ItemSkillCache.GetCache(slot)->IsCoolDown);
}

}
}
