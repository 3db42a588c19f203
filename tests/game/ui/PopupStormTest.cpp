/*
 * Runs six rounds of 25 random actions per seed, taps away what is left after each round, and
 * checks that no popup is open, no input blocked, no awaited popup unfinished and no reward
 * completed twice. All choices come from one generator seeded by the test parameter, so a seed
 * repeats its choices, and one draw more or less changes all that follow.
 */
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/ui/PopupTest.h"
#include "game/ui/UIRateUsPopup.h"
#include "game/ui/UIRewardCollectPopup.h"
#include "kit/ui/IndicatorManager.h"

#include <random>

namespace {

using namespace Engine;
using enum Mox::UI::eUILayer;

// Opens the shared popups, taps, presses the back key and changes scene in a seeded random order.
class PopupStorm : public Testing::PopupTest, public testing::WithParamInterface<unsigned> {
protected:
    void Act() {
        // Tapping a button stands three times among the twelve entries, which makes it one draw in
        // four.
        const std::function<void()> actions[] = {
            [&] { OpenBox(); },
            [&] { Watch(Manager().Add<UIRateUsPopup>(OutgamePrefabPath::Instance()->UIRateUs, AnyLayer())); },
            [&] { OpenRewards(); },
            [&] { UIPopupHelper::ShowOfflineMessage(); },
            [&] { Block(); },
            [&] { TapAnyButton(); },
            [&] { TapAnyButton(); },
            [&] { TapAnyButton(); },
            [&] { Tap({Below(720), Below(1280)}); },
            [&] { HitKey(Key::Back); },
            [&] { RunFrames(Below(30)); },
            [&] { Interrupt(); },
        };
        actions[Below(std::ssize(actions))]();
    }

    // As a player would: waits, and taps the buttons of whatever is open.
    bool TapEverythingAway() {
        // Bounded at 600 tries of 5 frames, so a UI that stays open fails the check at the end
        // instead of hanging the test.
        for (int tries = 0; tries < 600 && (Manager().GetLastUIBase() || !IsInputFree()); ++tries) {
            TapAnyButton();
            RunFrames(5);
        }
        RunFrames();
        return !Manager().GetLastUIBase() && IsInputFree();
    }

    std::vector<Task<>> Waits;
    int RepeatedCompletions = 0;

private:
    // The limit must be above 0; Below(3) gives 0, 1 or 2.
    int Below(std::ptrdiff_t limit) { return static_cast<int>(_random() % static_cast<unsigned>(limit)); }
    Mox::UI::eUILayer AnyLayer() { return std::array{BASE, DEPTH_1, SYSTEM}.at(Below(3)); }
    void Watch(Ref<UIBasePopup> popup) { Waits.push_back(popup->Await()); }

    void OpenBox() {
        // The callbacks act on the manager from inside the box's own answer: No opens another
        // awaited box, and Close clears the UIs.
        Watch(UIPopupHelper::GetMessageBox_OkNo()
                  ->SetAllowBackButton(Below(2) == 0)
                  .SetOnNo([this] { Watch(UIPopupHelper::GetMessageBox_Ok()); })
                  .SetOnClose([] { Manager().Clear(true); })
                  .SetOnBackButton(UIPopupHelper::ShowOfflineMessage));
    }

    void OpenRewards() {
        const auto layer = AnyLayer();
        const auto runs = std::make_shared<int>(0);
        // Each popup has its own counter, kept alive by its callback: the first completion makes
        // it 1 and adds 0, a second makes it 2 and adds 1.
        UIPopupHelper::OpenRewardCollect(5, Below(2) * 60, [this, runs] { RepeatedCompletions += ++*runs > 1; }, layer);
        Watch(Manager().GetUIBase<UIRewardCollectPopup>(layer));
    }

    void Block() {
        const auto block = IndicatorManager::Add(IndicatorOption::Default, 0.4f, "Storm");
        if (Below(2) == 0)
            IndicatorManager::Remove(block);
    }

    void TapAnyButton() {
        const std::vector<Button*> buttons = Service<World>().FindAll<Button>();
        if (!buttons.empty())
            Tap(PlaceOf(buttons[Below(std::ssize(buttons))]->GetNode()));
    }

    void Interrupt() {
        if (Below(3) == 0)
            Manager().Clear(Below(2) == 0);
        else
            Service<World>().LoadScene("Next", SceneMode::Single, AddCamera).Forget();
    }

    std::mt19937 _random{GetParam()};
};

TEST_P(PopupStorm, LeavesNoInputBlockedAndNobodyWaiting) {
    for (int round = 0; round < 6; ++round) {
        for (int step = 0; step < 25; ++step)
            Act();
        ASSERT_TRUE(TapEverythingAway()) << "round " << round;
        ASSERT_TRUE(std::ranges::all_of(Waits, &Task<>::IsDone)) << "round " << round;
    }
    EXPECT_EQ(RepeatedCompletions, 0);
    EXPECT_THAT(Log.Errors, testing::IsEmpty());
}

// Seeds 1 to 4; the end of the range is not included.
INSTANTIATE_TEST_SUITE_P(Seeds, PopupStorm, testing::Range(1U, 5U));

}
