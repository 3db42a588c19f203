#include "HudTest.h"
#include "game/app/GameScene.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/economy/AdvertisementManager.h"
#include "game/play/hud/GameBottomUI.h"
#include "game/play/hud/HolyMolyButton.h"
#include "game/play/hud/popups/PausePopups.h"
#include "game/play/hud/popups/UIFailedPopUp.h"
#include "game/play/hud/popups/UIRankResultPopup.h"
#include "game/play/hud/popups/UIStageClearPopUp.h"
#include "game/ui/UIToastMessage.h"
#include "standins/analytics/LocalAnalytics.h"

#include <sstream>

namespace Game {
namespace {

using Standins::AdEnding;
using testing::ElementsAre;

constexpr ITEMTYPE Frost = ITEMTYPE::INGAMEITEM_1;

// Holds no state of its own: the helpers act on the current play, so a stage must have been
// entered before one that opens a popup is called.
struct PlayPopups : Testing::HudTest {
    UIFailedPopUp& Lose() {
        // The damage equals what the castle has left, so this also ends a play that was continued
        // with a different Hp.
        Castle().Damage(Castle().Hp, 0);
        return Opened<UIFailedPopUp>();
    }

    Event::OnGameEnd& End(Event::StageScores scores = {}) {
        // The event is scheduled, not delivered on the spot. A caller can therefore still fill in
        // the reward lists through the returned reference, but must do so before the game runs on.
        auto& end = EventRouter::Schedule<Event::OnGameEnd>();
        end.IsClear = true;
        end.StageData = Play().Stage;
        end.StageScore = std::move(scores);
        return end;
    }

    UIExitInGamePopUp& AskToLeave() {
        // The way out has two steps: the back key opens the settings, and their exit button opens
        // the question whether to leave.
        HitKey(Engine::Key::Back);
        Opened<UISettingsInGamePopUp>().OnClickExit();
        return Opened<UIExitInGamePopUp>();
    }

    UIPurchaseItemInGamePopUp& OfferFrost() {
        // Takes away whatever is owned, since with an item left the same tap would spend it
        // instead of opening the offer. Tests can thus count on starting from zero items.
        Player().InventoryInfo().Apply(Frost, -FrostCount());
        TapButton("Items/ItemButton");
        return Opened<UIPurchaseItemInGamePopUp>();
    }

    std::vector<Engine::Json> ReadLines(std::string_view file) {
        std::vector<Engine::Json> lines;
        // A file that was never written reads as no lines, so a test that expects logs fails on
        // its comparison and not here.
        std::istringstream text(GetPlatform().GetDataFolder().Read(file).value_or(""));
        for (std::string line; std::getline(text, line);)
            lines.push_back(Engine::ParseJson(line));
        return lines;
    }

    // Offline, the action logs stay in their file.
    void GoOffline() { GetPlatform().SetReachability(Engine::Reachability::None); }

    // Those whose category holds one of the words, each as "CATEGORY/ACTION".
    std::vector<std::string> ActionLogs(std::initializer_list<std::string_view> words) {
        // Gives logs that are still on their way time to reach the file.
        RunSeconds(0.5);
        std::vector<std::string> logs;
        for (const Engine::Json& log : ReadLines("ClientActionLog.txt")) {
            const std::string category = log.value("category", "");
            // The words match anywhere in the category: "INGAME" also finds "INGAME_SUCCESS", and
            // "ADS" also finds "CONTINUE_ADS". The order of the file is kept.
            if (std::ranges::any_of(words, [&](auto word) { return category.find(word) != std::string::npos; }))
                logs.push_back(category + "/" + log.value("action", ""));
        }
        return logs;
    }

    static int FrostCount() { return Player().InventoryInfo().GetCount(Frost); }
    static int FrostUses() { return Cache().ActionLogCache.GetUseCount(Frost); }
    static int FrostPrice() { return Tables().ItemDataTable->GetItemData(Frost)->PriceAmount; }
    static int PlaysCountedFor(ADS_TYPE placement) {
        const auto* info = AdvertisementManager::Instance().GetAdsPlayInfo(placement);
        // A placement without play info counts as zero plays.
        return info ? info->PlayCount : 0;
    }
};

TEST_F(PlayPopups, APaidContinueIsNeitherChargedTwiceNorLost) {
    Begin();
    UIFailedPopUp& popup = Lose();
    // The back key must leave the popup open for a choice. Of the calls after it only the first
    // coin continue counts: the others neither charge again nor take the play out of
    // AppState_Game.
    HitKey(Engine::Key::Back);
    popup.OnClickContinueCoin();
    popup.OnClickContinueCoin();
    popup.OnClickContinueAds();
    popup.OnClickButton();
    RunSeconds(1);
    ASSERT_TRUE(IsIn<AppState_Game>());
    EXPECT_EQ(Wallet().Coin(), Coins - Play().Stage->ContinueCoin);
    EXPECT_GT(Castle().Hp, 0);
    EXPECT_FALSE(Play().Time.IsPause());

    // The second loss costs a second heart, and offers only the way out.
    UIFailedPopUp& again = Lose();
    EXPECT_EQ(Wallet().Heart(), Wallet().MaxHeart() - 2);
    for (const auto& button : {again.ContinueCoinButton, again.ContinueAdsButton, again.CloseButton})
        EXPECT_FALSE(button->GetNode().IsActive());
    Tap(again.OkButton->GetNode());
    WaitForState<AppState_Lobby>();
}

TEST_F(PlayPopups, AnAdThatIsNotWatchedClosesOnlyTheAdRoad) {
    Begin();
    UIFailedPopUp& popup = Lose();
    // Set before the tap, as it decides how the ad that the tap starts will end.
    EndAds(AdEnding::Close);
    Tap(popup.ContinueAdsButton->GetNode());
    ASSERT_TRUE(RunUntil([&] { return !popup.ContinueAdsButton->Interactable; }, 5));
    EXPECT_EQ(Castle().Hp, 0);

    // The failed ad has cost only its own button, so the same popup still takes coins.
    popup.OnClickContinueCoin();
    EXPECT_TRUE(RunUntil([] { return Castle().Hp > 0; }, 5));
}

TEST_F(PlayPopups, AWatchedAdContinuesForFreeWhateverIsTappedMeanwhile) {
    Begin();
    UIFailedPopUp& popup = Lose();
    Tap(popup.ContinueAdsButton->GetNode());
    // Both calls land while the ad runs. Were the coin one accepted, the castle would be alive at
    // once or the coins would be fewer at the end.
    popup.OnClickContinueCoin();
    popup.OnClickButton();
    EXPECT_EQ(Castle().Hp, 0);

    ASSERT_TRUE(RunUntil([] { return Castle().Hp > 0 && !Play().Time.IsPause(); }, 5));
    EXPECT_TRUE(IsIn<AppState_Game>());
    EXPECT_EQ(Wallet().Coin(), Coins);
    EXPECT_FALSE(Lose().ContinueAdsButton->GetNode().IsActive());
}

TEST_F(PlayPopups, OfflineBothAdRoadsSaySoAndGrantNothing) {
    const auto expectToast = [&] {
        EXPECT_EQ(WaitFor<UIToastMessage>().GetNode().FindBelow<Engine::Label>()->Text(),
                  LocalizeManager::Instance().GetString("error_network_offline"));
        // Waits the toast out, so that the next call finds a new one and not this one again.
        ASSERT_TRUE(RunUntil([] { return !Find<UIToastMessage>(); }, 5));
    };
    Begin();
    GoOffline();
    OfferFrost().OnClickWatchAds();
    expectToast();
    EXPECT_EQ(Find<UIPurchaseItemInGamePopUp>(), nullptr);
    // An item granted and used at once would leave the count at zero, so the uses are added to it.
    EXPECT_EQ(FrostCount() + FrostUses(), 0);

    UIFailedPopUp& popup = Lose();
    popup.OnClickContinueAds();
    expectToast();
    EXPECT_FALSE(popup.ContinueAdsButton->Interactable);
    EXPECT_EQ(Castle().Hp, 0);
    EXPECT_THAT(ActionLogs({"ADS", "CONTINUE"}),
                ElementsAre("CONTINUE/ADS", "CONTINUE_ADS/START", "CONTINUE_ADS/FAIL"));

    Tap(popup.CloseButton->GetNode());
    WaitForState<AppState_Lobby>();
}

TEST_F(PlayPopups, AttributionHearsOfEachEndOfTheFirstStageButOfItsWinOnlyAtTheFirstTry) {
    Begin(1);
    Lose().OnClickContinueCoin();
    RunSeconds(0.5);
    End();
    Opened<UIStageClearPopUp>().OnClickButton();
    ReachLobby();

    Begin(1);
    AskToLeave().OnClickGiveUp();
    ReachLobby();

    Begin(1);
    End();
    WaitFor<UIStageClearPopUp>();

    std::vector<std::string> events;
    for (const Engine::Json& call : ReadLines(Standins::AttributionFile)) {
        // Calls without values are passed over, and of the others only the first value is
        // compared.
        if (const auto values = call.find("values"); values != call.end() && !values->empty())
            events.push_back(call.value("name", "") + "=" + values->front().get<std::string>());
    }
    // The first play is lost, continued and won: false, then true and a stage clear. The second is
    // given up: false. The third is won, but adds only the stage clear, as the completion was
    // already reported.
    EXPECT_THAT(events, ElementsAre("af_tutorial_completion=false", "af_tutorial_completion=true", "af_stage_clear=1",
                                    "af_tutorial_completion=false", "af_stage_clear=1"));
}

TEST_F(PlayPopups, AWinShowsEveryRewardAndLogsOnlyTheCoins) {
    using enum STAGE_REWARD_TYPE;
    const auto reward = [](STAGE_REWARD_TYPE type, int amount) {
        const auto row = std::make_shared<StageRewardDataTableRecord>();
        row->StageRewardType = type;
        row->Amount = amount;
        return row;
    };
    Begin();
    GoOffline();
    Event::OnGameEnd& end = End();
    end.RewardList = {reward(COIN, 100), reward(ITEM_1, 2), reward(COIN, 30)};
    end.DropList = {reward(ITEM_2, 1), reward(COIN, 7)};
    UIStageClearPopUp& popup = Opened<UIStageClearPopUp>();
    // Three rewards and two drops make five entries: coin rows are not merged on screen.
    EXPECT_EQ(popup.RewardRoot->ChildCount(), 5);
    popup.OnClickButton();
    RunSeconds(0.5);

    std::vector<int> coins;
    for (const Engine::Json& log : ReadLines("ClientActionLog.txt")) {
        // An exact match, which leaves out the "INGAME/SUCCESS" log. The -1 below marks a log
        // without an amount: first one without coins, then the rewards' 100 + 30 = 130, the drop's
        // 7, and the total of 137.
        if (log.value("category", "") == "INGAME_SUCCESS")
            coins.push_back(Engine::ParseJson(log.value("action_info", "")).value("acquired_res1", -1));
    }
    EXPECT_THAT(coins, ElementsAre(-1, 130, 7, 137));
}

TEST_F(PlayPopups, ALostContinuedAndWonStageIsLoggedInOrder) {
    Begin();
    GoOffline();
    Lose().OnClickContinueCoin();
    RunSeconds(0.5);
    End();
    Opened<UIStageClearPopUp>().OnClickButton();

    std::vector<std::string> logs = ActionLogs({"INGAME", "CONTINUE"});
    // The start of the play matches "INGAME" too, but this test is about what follows the loss.
    std::erase(logs, "INGAME/START");
    EXPECT_THAT(logs, ElementsAre("INGAME/FAIL", "CONTINUE/BUY", "CONTINUE/COMPLETE", "INGAME_FAIL/RETRY",
                                  "INGAME/SUCCESS", "INGAME_SUCCESS/UNUSED", "INGAME_SUCCESS/CLEAR",
                                  "INGAME_SUCCESS/BONUS", "INGAME_SUCCESS/COMPLETE"));
}

TEST_F(PlayPopups, GivingUpActsOnce) {
    Begin();
    UIExitInGamePopUp& popup = AskToLeave();
    EXPECT_FALSE(popup.RankModeRoot->IsActive());
    popup.OnClickGiveUp();
    popup.OnClickGiveUp();
    popup.OnBackButton();
    // The back key's handler after the choice must not start closing the popup either.
    EXPECT_FALSE(popup.CloseAnimation->IsPlaying());
    EXPECT_EQ(Wallet().Heart(), Wallet().MaxHeart() - 1);
    EXPECT_EQ(PlaysCountedFor(ADS_TYPE::INGAME_STAGEFAILED), 1);
}

TEST_F(PlayPopups, GivingUpARankPlayCostsNoHeart) {
    Begin(RankStage);
    UIExitInGamePopUp& popup = AskToLeave();
    EXPECT_FALSE(popup.NormalStageRoot->IsActive());
    popup.OnClickGiveUp();
    EXPECT_EQ(Wallet().Heart(), Wallet().MaxHeart());
    EXPECT_EQ(PlaysCountedFor(ADS_TYPE::RANK_END), 1);
}

TEST_F(PlayPopups, AWinReservesOneInterstitialFromTheFifthStageOn) {
    for (const int stage : {4, 5}) {
        Begin(stage);
        End();
        UIStageClearPopUp& popup = Opened<UIStageClearPopUp>();
        popup.OnClickButton();
        popup.OnClickButton();
        // Stage 4 expects 0 and stage 5 expects 1, although the button is clicked twice each time.
        EXPECT_EQ(PlaysCountedFor(ADS_TYPE::INGAME_STAGECLEAR), stage - 4);
        ReachLobby();
    }
}

TEST_F(PlayPopups, TheRankResultListsWhatWasEarnedInOrderAndTheScoreReachesTheBoard) {
    using enum RANK_SCORE_TYPE;
    Begin(RankStage);
    // The zero score gets no row. The NONE score has no title but is still listed and counted:
    // 2000 + 300 + 7 = 2307.
    End({{BOSS_KILL, 2000}, {ELITE_KILL, 0}, {NORMAL_KILL, 300}, {NONE, 7}});
    UIRankResultPopup& popup = WaitFor<UIRankResultPopup>();

    std::vector<std::string> rows;
    for (const auto* row : popup.ScoreRoot->FindAllBelow<Rank_Result_FinalScore_Item>())
        rows.push_back(row->Title->Text() + "=" + row->Score->Text());
    EXPECT_THAT(rows, ElementsAre("Bosses=2000", "Enemies=300", "=7", "Total=2307"));

    // With the update still on its way.
    popup.OnClickButton();
    ReachLobby();
    ASSERT_TRUE(Await(Network::VantelServiceManager::Instance()->GetRankList()));
    EXPECT_EQ(Player().RankInfo().MyRank().score, 2307);
}

TEST_F(PlayPopups, ABoughtItemIsChargedOnceAndUsedWhateverIsTappedMeanwhile) {
    Begin();
    // Enough for two, so that a second charge would succeed and show in the wallet. With the price
    // of one it could fail unnoticed.
    Wallet().SetCoin(2 * FrostPrice());
    UIPurchaseItemInGamePopUp& popup = OfferFrost();
    popup.OnClickBuyGold();
    // The purchase has gone through once the popup starts to close. The calls below hit it during
    // that animation, when it still exists.
    ASSERT_TRUE(RunUntil([&] { return popup.CloseAnimation->IsPlaying(); }, 2));
    popup.OnClickBuyGold();
    popup.OnClickWatchAds();
    popup.OnBackButton();
    RunSeconds(1);
    EXPECT_EQ(Wallet().Coin(), FrostPrice());
    EXPECT_EQ(FrostUses(), 1);
    EXPECT_EQ(FrostCount(), 0);
}

// A price that the wallet cannot pay reads in pink, as in the lobby's hearts popup, and white again once it can.
TEST_F(PlayPopups, APriceThatCannotBePaidReadsInPink) {
    const Engine::Color pink = Engine::Color::FromHex(0xff8a93);
    Begin();
    Wallet().SetCoin(0);
    UIPurchaseItemInGamePopUp& offer = OfferFrost();
    RunFrames(2);
    EXPECT_EQ(offer.ItemPriceText->Color, pink);
    Wallet().SetCoin(FrostPrice());
    RunFrames(2);
    EXPECT_EQ(offer.ItemPriceText->Color, Engine::Color::White());
    // The offer has to be gone before the castle falls, so that the next popup opens over a free
    // play.
    offer.OnBackButton();
    RunSeconds(1);

    // One coin short is the closest case that must still read as too little; the exact price below
    // must already read as enough.
    Wallet().SetCoin(Play().Stage->ContinueCoin - 1);
    const Engine::Label& continuePrice = *Lose().ReqCoin->AmountText;
    RunFrames(2);
    EXPECT_EQ(continuePrice.Color, pink);
    Wallet().SetCoin(Play().Stage->ContinueCoin);
    RunFrames(2);
    EXPECT_EQ(continuePrice.Color, Engine::Color::White());
}

TEST_F(PlayPopups, OnlyAWatchedAdGivesAnItem) {
    Begin();
    for (const auto& [ending, uses] : {std::pair(AdEnding::Close, 0), {AdEnding::Watch, 1}}) {
        EndAds(ending);
        OfferFrost().OnClickWatchAds();
        // The offer and its ad hold the play paused, so its going on again marks the end of both,
        // whichever way the ad ended.
        ASSERT_TRUE(RunUntil([] { return !Play().Time.IsPause(); }, 10));
        RunSeconds(0.3);
        EXPECT_EQ(FrostUses(), uses);
        EXPECT_EQ(FrostCount(), 0);
        EXPECT_EQ(Wallet().Coin(), Coins);
    }
}

TEST_F(PlayPopups, TwoQuickTapsSpendOneItemEvenBeforeTheEnemiesCome) {
    // Enters the stage without Begin, to tap before the enemies are there.
    EnterStage(Stage);
    const int owned = FrostCount();
    // With a single item the second tap would have nothing to spend, and the test would prove
    // nothing.
    ASSERT_GE(owned, 2);
    TapButton("Items/ItemButton");
    TapButton("Items/ItemButton");
    RunFrames(2);
    EXPECT_EQ(FrostCount(), owned - 1);
}

TEST_F(PlayPopups, APlayCanBeLeftAtAnyMoment) {
    // Each entry brings a fresh play to a moment with something still under way: a changed time
    // scale, a running ad, a closing popup. The order matters, as the check after the loop relies
    // on the bought item coming last.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"a boss's slow-down",
         [&] {
             Spawn(UNITTYPE::BOSS);
             RunFrames(5);
         }},
        {"a special shot",
         [&] {
             Spawn(UNITTYPE::ELITE);
             Cache().ComboCache.ComboStack = 3;
             Play().GameUI->HolyMoly->OnClick();
             RunFrames(12);
         }},
        {"a paid continue", [&] { Lose().OnClickContinueCoin(); }},
        {"a continue's ad", [&] { Lose().OnClickContinueAds(); }},
        {"an item's ad", [&] { OfferFrost().OnClickWatchAds(); }},
        {"a bought item's closing popup",
         [&] {
             UIPurchaseItemInGamePopUp& popup = OfferFrost();
             popup.OnClickBuyGold();
             // A failed ASSERT in a lambda returns only from the lambda, so the loop would still
             // go on to leave the play.
             ASSERT_TRUE(RunUntil([&] { return popup.CloseAnimation->IsPlaying(); }, 2));
         }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        Begin();
        reach();
        Find<GameScene>()->ToLobby();
        ReachLobby();
        RunSeconds(1);
        EXPECT_EQ(Find<GameUI>(), nullptr);
        EXPECT_EQ(Engine::Time::Scale(), 1);
        // Takes the errors out as it checks them, so each moment answers for its own and none are
        // left for a later check.
        EXPECT_THAT(std::exchange(Logged.Errors, {}), testing::IsEmpty());
    }
    // Paid for, and never used.
    EXPECT_EQ(FrostCount(), 1);
}

TEST_F(PlayPopups, APassBoughtWhileTheBannerLoadsKeepsItAway) {
    const auto isBannerShown = [] { return Engine::Service<Engine::World>().FindNode("SimulatedBanner") != nullptr; };
    // Starts without a banner, so that one found later can only come from the loads below.
    Player().UserInfo().SetNoAds(true);
    AdvertisementManager::Instance().HideAd(ADS_TYPE::DEFAULT_BANNER);
    Begin();
    ASSERT_FALSE(isBannerShown());

    // The pass without a purchase is the control: it shows that the banner does come within the
    // second. It runs last because its banner would still be there for the other pass.
    for (const bool buysMeanwhile : {true, false}) {
        Player().UserInfo().SetNoAds(false);
        Find<GameScene>()->OnChanged(true);
        // The load has begun but no frame has run since, so the purchase falls between the request
        // and the banner's arrival.
        Player().UserInfo().SetNoAds(buysMeanwhile);
        RunSeconds(1);
        EXPECT_EQ(isBannerShown(), !buysMeanwhile);
    }
}

}
}
