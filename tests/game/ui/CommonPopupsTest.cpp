/*
 * Opens message boxes, toasts, the indicator and the rate-us popup over the shared fixture,
 * answers them by taps, the back key or a clear, and checks results, callbacks and whether input
 * is free again. Time is stepped by hand, so the lengths run between calls are part of what is
 * checked.
 */
#include "engine/ui/Label.h"
#include "game/ui/PopupTest.h"
#include "kit/ui/IndicatorManager.h"
#include "kit/ui/UIIndicator.h"

namespace {

using namespace Engine;
using enum Mox::UI::eUILayer;
using Result = UIMessageBox_Result;

struct CommonPopups : Testing::PopupTest {};

TEST_F(CommonPopups, EachWayOutOfAMessageBoxHasItsResultAndCallback) {
    // Acts are kept as functions because they can only run once the box is open. A tap at (10, 10)
    // lands beside the box and counts as the back button, not as the cross, though both give
    // Close; a clear gives None and runs no callback.
    const struct {
        std::function<void()> Act;
        Result Expected;
        const char* Callback;
    } cases[] = {
        {[&] { TapOn("Ok"); }, Result::Ok, "ok"},          {[&] { TapOn("No"); }, Result::No, "no"},
        {[&] { TapOn("Close"); }, Result::Close, "close"}, {[&] { HitKey(Key::Back); }, Result::Close, "back"},
        {[&] { Tap({10, 10}); }, Result::Close, "back"},   {[&] { Manager().Clear(); }, Result::None, ""},
    };
    for (const auto& [act, expected, callback] : cases) {
        // Callbacks append to the text, so a second call shows as well as a wrong one.
        std::string ran;
        const auto result = UIPopupHelper::GetMessageBox_OkNo()
                                ->SetOnOk([&] { ran += "ok"; })
                                .SetOnNo([&] { ran += "no"; })
                                .SetOnClose([&] { ran += "close"; })
                                .SetOnBackButton([&] { ran += "back"; })
                                .GetResultAsync();
        RunSeconds(0.3);
        act();
        EXPECT_EQ(Await(result, 1), expected);
        EXPECT_EQ(ran, callback);
        EXPECT_TRUE(IsInputFree());
    }
}

TEST_F(CommonPopups, ABoxThatRefusesTheBackKeyStillClosesOnABackgroundTap) {
    const Task<> closed = UIPopupHelper::GetMessageBox_Ok()->SetAllowBackButton(false).Await();
    HitKey(Key::Back);
    RunSeconds(0.5);
    EXPECT_FALSE(closed.IsDone());
    Tap({10, 10});
    Await(closed, 1);
}

TEST_F(CommonPopups, ABoxWithoutButtonsClosesByItsCross) {
    const auto result = Manager().Add<UIMessageBox>("templates/ui/UIMessageBox")->SetMessage("Hi").GetResultAsync();
    RunSeconds(0.3);
    TapOn("Close");
    EXPECT_EQ(Await(result, 1), Result::Close);
}

TEST_F(CommonPopups, AToastReplacesTheLastAndLivesItsOwnTime) {
    UIPopupHelper::ShowOfflineMessage();
    RunSeconds(0.8);
    // The key has no text, so the general error text is shown. The toast lasts 0.5 plus 1 seconds
    // from here: it is still open after 1.4 and gone after 1.6.
    UIPopupHelper::ShowToastMessage("no_such_text", UIToastMessage::IconType::None, 0.5f, 1);
    EXPECT_EQ(Manager().GetUIStackCount(SYSTEM), 1);
    const auto toast = Manager().GetUIBase<UIToastMessage>(SYSTEM);
    EXPECT_EQ(toast->MessageText->Text(), Texts().GetString("unknown_error"));
    EXPECT_FALSE(toast->NetworkIcon->IsActive());
    RunSeconds(1.4);
    EXPECT_TRUE(Manager().IsOpenedPopup(SYSTEM));
    RunSeconds(0.2);
    EXPECT_FALSE(Manager().IsOpenedPopup(SYSTEM));
}

// The back key is offered to the toast alone, which does not take it, until the toast has gone.
TEST_F(CommonPopups, TheBackKeyDoesNothingWhileAToastIsOnTop) {
    const Task<> closed = UIPopupHelper::GetMessageBox_Ok()->Await();
    RunSeconds(0.3);
    UIPopupHelper::ShowToastMessage("no_such_text", UIToastMessage::IconType::None, 0, 2);
    HitKey(Key::Back);
    RunSeconds(0.5);
    EXPECT_FALSE(closed.IsDone());
    EXPECT_TRUE(Manager().GetUIBase<UIToastMessage>(SYSTEM));

    RunSeconds(2);
    ASSERT_FALSE(Manager().GetUIBase<UIToastMessage>(SYSTEM));
    HitKey(Key::Back);
    Await(closed, 1);
}

TEST_F(CommonPopups, TheIndicatorGoesAfterARegistrationThatEndedAtOnce) {
    IndicatorBlock("Quick").Dispose();
    EXPECT_FALSE(IsInputFree());
    RunSeconds(0.15);
    EXPECT_TRUE(IsInputFree());
}

TEST_F(CommonPopups, TheIndicatorShowsTheOldestVisibleWishUntilAllHaveExpired) {
    IndicatorManager::Add(IndicatorOption::Clean, "Forgotten");
    const auto indicator = Manager().GetUIBase<UIIndicator>(SYSTEM);
    EXPECT_EQ(indicator->Bg->Color.a, 0);
    IndicatorManager::Add(IndicatorOption::Dim, 0.5f, "Dim");
    IndicatorManager::Add(IndicatorOption::Default, 2, "Spinner");
    // Clean has no visible background, so Dim, the older of the other two, decides what is shown:
    // a background and no icon. Once its 0.5 seconds are over, Default brings the icon.
    EXPECT_GT(indicator->Bg->Color.a, 0);
    EXPECT_FALSE(indicator->Icon->IsActive());
    RunSeconds(0.7);
    EXPECT_TRUE(indicator->Icon->IsActive());
    EXPECT_THAT(Log.Infos, testing::Contains(testing::StartsWith("[IndicatorManager] Dim is expired on 0.5")));

    Manager().Clear(true);
    // A wish added without a time runs out too: 0.7 and 9 seconds make 9.7, when Forgotten still
    // blocks, and by 10.2 it has gone. The clear just before did not remove it.
    RunSeconds(9);
    EXPECT_FALSE(IsInputFree());
    RunSeconds(0.5);
    EXPECT_TRUE(IsInputFree());
}

TEST_F(CommonPopups, ARateUsRowIsOfferedOnceAndNoneAfterRating) {
    // True if the popup is still up after 0.3 seconds; an offer that is refused has finished its
    // task by then.
    const auto offer = [&](int stage) {
        Player().SetClearStageIndex(stage);
        const Task<> done = UIPopupHelper::OpenRateUsPopup(CONDITIONCHECKER_TYPE::CLEARSTAGE, stage, nullptr);
        RunSeconds(0.3);
        return !done.IsDone();
    };
    EXPECT_FALSE(offer(10));
    ASSERT_TRUE(offer(11));
    TapOn("Close");
    RunSeconds(0.3);
    EXPECT_FALSE(offer(11));
    EXPECT_FALSE(Player().UserInfo().RateFinish());

    ASSERT_TRUE(offer(31));
    TapOn("Rate");
    RunSeconds(0.3);
    EXPECT_TRUE(Player().UserInfo().RateFinish());
    EXPECT_TRUE(IsInputFree());

    // With the record of offers emptied, only the rating is left to refuse stage 11.
    Player().UserInfo().ClearRateUs();
    Player().UserInfo().SetRateFinish(true);
    EXPECT_FALSE(offer(11));
}

}
