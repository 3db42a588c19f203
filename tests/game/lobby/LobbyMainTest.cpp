/*
 * Plays the lobby through taps, typed text and frames run on demand, and checks what its counters,
 * popups, banner and action logs then show. Each test first reaches the lobby through one of the
 * fixture's start methods, because the widgets can be found only after that, and then sets up
 * hearts and coins through CurrencyManager. The last argument of ApplyCurrency decides whether the
 * counters follow at once, so labels are read straight after the calls that pass true.
 */
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/economy/AdvertisementManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/economy/StoreManager.h"
#include "game/economy/store/UIStorePopup.h"
#include "game/lobby/LobbyTest.h"
#include "game/lobby/UILobbyTopMenu.h"
#include "game/lobby/popups/UIHeartStatusPopup.h"
#include "game/lobby/popups/UINoAdsPopup.h"
#include "game/ui/UICoinPrice.h"
#include "game/ui/UIMessageBox.h"
#include "game/ui/UIPopupHelper.h"
#include "game/ui/UIRewardCollectPopup.h"

namespace {

using namespace testing;
using Lobby = Testing::LobbyTest;

TEST_F(Lobby, PlayingTakesAHeartOrAPeriodOfThem) {
    StartInLobby({.Offline = true});
    Player().UserInfo().SetCurrentStage(2);
    // Takes all five hearts and leaves 999 coins, one short of a heart's price. The single coin
    // added later turns the price white, and the buy then leaves 0, so a heart costs 1,000.
    CurrencyManager::Instance().ApplyCurrency(-5, 999, 0, true);
    const UILobbyHeart& counter = *Find<UILobbyHeart>();
    EXPECT_EQ(counter.HeartText->Text(), "0");

    TapOn("Play");
    const UIHeartStatusPopup& hearts = WaitFor<UIHeartStatusPopup>();
    EXPECT_TRUE(IsIn<AppState_Lobby>());
    EXPECT_EQ(hearts.HeartPriceText->Color, UICoinPrice::ShortColor);
    TapOn<UIHeartStatusPopup>("Buy");
    ExpectToast("error_network_offline");
    EXPECT_THAT(hearts.RemainTimeText->Text(), StartsWith("9M "));

    CurrencyManager::Instance().ApplyCurrency(0, 1, 0, true);
    EXPECT_EQ(hearts.HeartPriceText->Color, Engine::Color::White());
    TapOn<UIHeartStatusPopup>("Buy");
    EXPECT_EQ(hearts.HeartCountText->Text(), "1/5");
    EXPECT_FLOAT_EQ(hearts.HeartProgressImage->FillAmount, 0.2f);
    EXPECT_EQ(Find<UILobbyCoin>()->CoinText->Text(), "0");
    GoBack();

    // Back to no hearts, with 7,230 seconds of free play instead. That is 2 hours and 30 seconds,
    // so the text has half a minute to spare before it would fall to 1H 59M.
    CurrencyManager::Instance().ApplyCurrency(-1, 0, 7230, true);
    EXPECT_EQ(counter.RemainTimeText->Text(), "2H 0M");
    EXPECT_FALSE(counter.HeartText->IsLive());
    Tap(*Find<UILobbyMain>()->GetNode().FindNamed("Play"));
    WaitForState<AppState_Game>();
    EXPECT_EQ(Game::GameContext::Instance().Stage.StageIndex, 2);
}

// The popup stays open for another buy, but a double tap on its Buy is one tap: up to 21 frames from the first tap's
// release to the second's press (0.35 s), and a third while within that time of the first.
TEST_F(Lobby, ADoubleTapOnTheHeartsBuyBuysOneHeart) {
    StartInLobby({.Offline = true});
    CurrencyManager::Instance().ApplyCurrency(-5, 20000, 0, true);
    TapOn("Play");
    Engine::Node& buy = *Engine::Ref(WaitFor<UIHeartStatusPopup>().GetNode().FindNamed("Buy"));
    // Taps Buy once and then once more per gap, and returns how many hearts that bought. A gap
    // runs from a release to the next press, and the next tap brings that press itself, hence gap
    // - 1 frames in between.
    const auto bought = [&](std::initializer_list<int> gaps) {
        const int before = Player().CurrencyInfo().Heart();
        Tap(buy);
        for (const int gap : gaps) {
            RunFrames(gap - 1);
            Tap(buy);
        }
        // Longer than the 0.35 s in which taps count as one, so the next call starts afresh.
        RunSeconds(0.5);
        return Player().CurrencyInfo().Heart() - before;
    };
    // Five hearts in all, from none.
    for (const int gap : {1, 21})
        EXPECT_EQ(bought({gap}), 1) << gap;
    EXPECT_EQ(bought({10, 10}), 1);
    // 22 frames at 60 a second are 0.367 s, just past the limit. The sum is now 1 + 1 + 1 + 2 = 5
    // hearts, so a full row never stopped a buy.
    EXPECT_EQ(bought({22}), 2);
}

// Whatever the window's shape, the lobby's picture reaches every edge of the screen, with no band of bare background.
TEST_F(Lobby, ThePictureFillsScreensOfEveryShape) {
    StartInLobby({.Offline = true});
    EXPECT_THAT(BareEdges({{400, 1000}, {600, 2000}, {1080, 2520}, {960, 540}, {540, 960}}), IsEmpty());
}

// The store's and the rewards' own counters lie exactly over the lobby's, their pictures and numbers too, whatever the
// window's shape: nothing moves when they open.
TEST_F(Lobby, TheStoreAndTheRewardsCountOverTheLobbysCounters) {
    StartInLobby();
    Await(StoreManager::Instance().OpenStorePopup(Mox::UI::eUILayer::BASE));
    UIPopupHelper::OpenRewardCollectInternal({{ITEMTYPE::COIN, 10}}, [] {});
    RunSeconds(0.5);
    UILobbyTopMenu& lobby = *Find<UILobbyMain>()->TopMenu;
    UIStorePopup& store = WaitFor<UIStorePopup>();
    UIRewardCollectPopup& rewards = WaitFor<UIRewardCollectPopup>();
    // Gives the screen rectangles of a counter, its icon and its label, the whole counter first,
    // as left, bottom, width and height. Each is mapped through the canvas above it and rounded to
    // pixels, so that the lists can be compared exactly.
    const auto places = [](Engine::Component& counter) {
        std::vector<std::array<int, 4>> found;
        Engine::Node& whole = counter.GetNode();
        for (Engine::Node* node : {&whole, whole.FindPath("Icon"), whole.FindPath("Label")}) {
            const Engine::Rect rect =
                Engine::Ref(node->FindAbove<Engine::Canvas>())->ScreenRect(Engine::UiRect::Of(*node));
            found.push_back({Engine::RoundToInt(rect.Min.x), Engine::RoundToInt(rect.Min.y),
                             Engine::RoundToInt(rect.Width()), Engine::RoundToInt(rect.Height())});
        }
        return found;
    };
    // The last, with a notch, keeps them all under it.
    const std::vector<std::pair<glm::ivec2, Engine::ScreenInsets>> screens{
        {{540, 960}, {}},  {{768, 1024}, {}}, {{1080, 2520}, {}},
        {{400, 1000}, {}}, {{960, 540}, {}},  {{1080, 2400}, {.Left = 40, .Bottom = 60, .Top = 130}}};
    for (const auto& [size, insets] : screens) {
        GetPlatform().GetDisplay().SetSafeInsets(insets);
        GetPlatform().GetDisplay().Resize(size);
        RunFrames(1);
        for (Engine::Component* counter : std::array<Engine::Component*, 2>{&*lobby.UIHeart, &*lobby.UICoin}) {
            const std::array<int, 4> whole = places(*counter).front();
            // Screen y grows upwards, so Min.y plus the height is the top edge. On the last screen
            // it may reach 2400 - 130 = 2270.
            EXPECT_LE(whole[1] + whole[3], size.y - insets.Top) << size.x;
            EXPECT_GE(whole[0], insets.Left) << size.x;
        }
        const auto at = testing::PrintToString(size.x) + "x" + testing::PrintToString(size.y);
        EXPECT_EQ(places(*store.UIHeart), places(*lobby.UIHeart)) << at;
        EXPECT_EQ(places(*store.UICoin), places(*lobby.UICoin)) << at;
        EXPECT_EQ(places(*rewards.UIHeart), places(*lobby.UIHeart)) << at;
        EXPECT_EQ(places(*rewards.UICoin), places(*lobby.UICoin)) << at;
    }
}

TEST_F(Lobby, TheHiddenDevelopersRowPlaysAnyStageThatExists) {
    StartInLobby({.Offline = true});
    // Without hearts, Play would open the hearts popup; a stage typed in the row is entered all
    // the same.
    CurrencyManager::Instance().ConsumeHeart(5);
    UILobbyMain& window = *Find<UILobbyMain>();
    EXPECT_FALSE(window.DevRoot->IsActive());
    window.DevRoot->SetActive(true);
    const auto enter = [&](const char* text) {
        window.TestStageIndexInput->BeginEditing();
        window.TestStageIndexInput->SetText(text);
        window.TestStageIndexInput->EndEditing();
    };

    // 3x is no number, and the message shows 0 for it. -4 is read as a number and then refused as
    // a stage.
    for (const auto& [text, message] :
         {std::pair{"3x", "StageIndex parse failed.(3x, 0)"}, {"-4", "Wrong StageIndex (-4, -4)"}}) {
        enter(text);
        EXPECT_EQ(WaitFor<UIMessageBoxOk>().MessageText->Text(), message);
        GoBack();
    }
    // Spaces around the number are accepted, unlike the letter after it above.
    enter(" 3 ");
    WaitForState<AppState_Game>();
    EXPECT_EQ(Game::GameContext::Instance().Stage.StageIndex, 3);
}

// The hearts popup and the lobby's bar show one time to the next heart in every frame, from the popup's first one on
// and after a heart is bought.
TEST_F(Lobby, TheHeartsPopupAndTheBarShowOneTimeLeft) {
    StartInLobby({.Offline = true});
    CurrencyManager::Instance().ApplyCurrency(-5, 5000, 0, true);
    RunSeconds(2.3);
    TapOn("Play");
    const UIHeartStatusPopup& hearts = WaitFor<UIHeartStatusPopup>();
    const UILobbyHeart& bar = *Find<UILobbyHeart>();
    // Counts the frames in which the two texts differ. The comparison runs before each new frame,
    // so the state on entry counts too. 90 frames last a second and a half, so the later check
    // sees the seconds change.
    const auto framesApart = [&](int frames) {
        int apart = 0;
        for (int frame = 0; frame < frames; ++frame, RunFrames(1))
            apart += hearts.RemainTimeText->Text() != bar.RemainTimeText->Text();
        return apart;
    };
    EXPECT_EQ(framesApart(60), 0);
    TapOn<UIHeartStatusPopup>("Buy");
    EXPECT_EQ(hearts.HeartCountText->Text(), "1/5");
    EXPECT_EQ(framesApart(90), 0);
}

TEST_F(Lobby, BuyingAHeartIsLoggedUnlessHeartsAreFull) {
    StartWithScriptedServer();
    CurrencyManager& currencies = CurrencyManager::Instance();
    currencies.BuyHeart(nullptr);
    EXPECT_THAT(TakeActionLogs("HEART"), IsEmpty());

    // Room for two hearts, but coins for one. The first buy logs its start and its end. The second
    // still has room, at 4 of 5, and fails for want of coins with a single line and no BUY before
    // it.
    currencies.ApplyCurrency(-2, 1000, 0, true);
    currencies.BuyHeart(nullptr);
    currencies.BuyHeart(nullptr);
    EXPECT_THAT(TakeActionLogs("HEART"), ElementsAre(AllOf(StartsWith("HEART/BUY"), HasSubstr(R"("price":1000)")),
                                                     AllOf(StartsWith("HEART/COMPLETE"), HasSubstr(R"("stage":2)")),
                                                     AllOf(StartsWith("HEART/FAIL"), HasSubstr(R"("reason":1)"))));
}

TEST_F(Lobby, TheCoinCounterCountsUpAndStopsAtItsCap) {
    StartInLobby({.Offline = true});
    UILobbyCoin& counter = *Find<UILobbyCoin>();
    // False leaves the label as it was: the coins are in the balance, but show only when
    // CollectCoin has run its count.
    CurrencyManager::Instance().ApplyCurrency(0, 12'450, 0, false);
    counter.CollectCoin();
    RunSeconds(0.8);
    EXPECT_EQ(counter.CoinText->Text(), "0");
    RunSeconds(0.8);
    EXPECT_EQ(counter.CoinText->Text(), "12,450");

    // Fills the balance to exactly 999,999,999, which shows without a plus. The plus comes when
    // coins are collected at the cap.
    CurrencyManager::Instance().ApplyCurrency(0, 999'999'999 - 12'450, 0, true);
    EXPECT_EQ(counter.CoinText->Text(), "999,999,999");
    counter.CollectCoin();
    EXPECT_EQ(counter.CoinText->Text(), "999,999,999+");
}

TEST_F(Lobby, OnlyTheOfferThatOpensByItselfReportsToTheFunnel) {
    StartWithScriptedServer();
    Player().SetClearStageIndex(2);
    // The empty prefix matches every line and reading removes the file, so this clears what the
    // start has logged.
    TakeActionLogs("");
    TapOn("NoAds");
    GoBack();
    EXPECT_THAT(TakeActionLogs("FUNNEL"), IsEmpty());

    UIManagerExtension::AddWithOpenData<UINoAdsPopup>(
        "templates/lobby/UINoAdsPopup",
        UINoAdsPopup::OpenData{StoreManager::Instance().GetStoreProductInfos(StoreProductType::NoAds), true});
    RunSeconds(0.5);
    TapOn<UINoAdsPopup>("Buy");
    Find<UINoAdsPopup>()->OnPurchase({});
    EXPECT_THAT(TakeActionLogs("FUNNEL"),
                ElementsAre(HasSubstr("FUNNEL_15"), HasSubstr("FUNNEL_17"), HasSubstr("FUNNEL_16")));
    EXPECT_FALSE(Find<UINoAdsPopup>());
}

// After a failed login the ad service has not been started, so the banner waits for it.
class LateBanner : public Lobby {
protected:
    // The refusal has to be scripted before the start, because the login is part of it.
    LateBanner() {
        Server.Always("account/login", Testing::ScriptedServer::Respond("", 500));
        StartWithScriptedServer();
    }

    // Starts the ad service by hand and gives the banner up to three seconds, so false means that
    // it stayed away all that time.
    bool BannerComes() {
        Await(AdvertisementManager::Instance().InitAsync());
        return RunUntil([] { return IsShown("SimulatedBanner"); }, 3);
    }
};

TEST_F(LateBanner, ShowsWhenTheServiceHasStarted) {
    EXPECT_FALSE(IsShown("SimulatedBanner"));
    EXPECT_TRUE(BannerComes());
}

TEST_F(LateBanner, StaysAwayOnceThePassIsOwned) {
    UILobbyMain& window = *Find<UILobbyMain>();
    Player().UserInfo().SetNoAds(true);
    window.OnUpdateNoAdsState(true);
    EXPECT_FALSE(BannerComes());
    EXPECT_FALSE(window.AdsObj->IsLive());
    // An offset of 0 means that no strip is kept free at the bottom for a banner.
    EXPECT_EQ(window.LobbyRoot->OffsetMin().y, 0);
}

TEST_F(LateBanner, StaysAwayOnceTheWindowIsGone) {
    // The window goes before the service starts, so the late start must not bring up a banner for
    // it.
    Mox::UI::UIManager::Instance()->Clear(true);
    EXPECT_FALSE(BannerComes());
}

}
