/*
 * Drives AdvertisementManager through whole ad shows and checks what the player is left with:
 * result, toast, sound, free input, play counts and reports to the server. Simulated ads play a
 * visible card and end as the test has chosen. Scripted ads stand still until the test emits their
 * events, which lets it fix the order of loads, shows and closes. Sound and the input block are
 * shared by the shows, so most tests end by checking that one of them was given back.
 */
#include "EconomyTest.h"
#include "engine/audio/Audio.h"
#include "game/economy/AdvertisementManager.h"
#include "game/lobby/GameOptionManager.h"
#include "game/ui/UIPopupHelper.h"
#include "standins/ads/SimulatedAdCard.h"
#include "support/ScriptedSdks.h"

namespace {

using namespace testing;
using Mox::ADS::ResultCode;
using Standins::AdEnding;
using Standins::SimulatedAdCard;

class AdvertisementTest : public Testing::EconomyTest {
protected:
    static AdvertisementManager& Ads() { return AdvertisementManager::Instance(); }
    static float Volume() { return Engine::Service<Engine::Audio>().Volume(); }
    static Engine::Task<ResultCode> ShowRewarded() { return Ads().ShowAd(ADS_TYPE::INGAME_CONTINUE, false); }

    Testing::ScriptedAdSdk& StartScriptedSdk() {
        auto& sdk = Testing::ScriptedAdSdk::Install();
        // Not awaited, because the start stays open until FinishStart answers it on the next line.
        Ads().InitAsync().Forget();
        sdk.FinishStart();
        return sdk;
    }
};

TEST_F(AdvertisementTest, AnAdThatIsNotWatchedSaysSoAndGivesBackSoundAndInput) {
    const struct {
        AdEnding Ending;
        bool Online;
        ResultCode Result;
        std::string Message;
    } cases[] = {
        {AdEnding::Watch, false, ResultCode::NotInitialized, Texts().GetString("error_ads_other", 3)},
        {AdEnding::Close, true, ResultCode::Failed, Texts().GetString("error_ads_other", 1)},
        {AdEnding::Fail, true, ResultCode::Failed, Texts().GetString("error_ads_other", 1)},
        {AdEnding::Capped, true, ResultCode::PlacementCapped, Texts().GetString("error_ads_capped")},
    };
    LogIn();
    auto& sdk = Standins::InstallSimulatedAds();
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.Ending));
        sdk.Ending = test.Ending;
        SetOnline(test.Online);
        // Nothing here calls InitAsync, so the show itself has to bring the ads up in the first
        // online row.
        EXPECT_EQ(Await(ShowRewarded()), test.Result);
        EXPECT_THAT(TextsOf<UIToastMessage>(), ElementsAre(test.Message));
        EXPECT_EQ(Volume(), 1);
        // TextsOf reads the first active toast, so this one must be gone before the next row.
        // TakeActionLogs adds another half second.
        RunSeconds(1);
        EXPECT_THAT(TakeActionLogs(), ElementsAre(StartsWith("ADS/START"), StartsWith("ADS/FAIL")));
        EXPECT_TRUE(IsInputFree());
    }
    // None of the four endings may reach the server as a watched ad or leave a play record.
    EXPECT_THAT(Server->Requests("shop/ad"), IsEmpty());
    EXPECT_EQ(Ads().GetAdsPlayInfo(ADS_TYPE::INGAME_CONTINUE), nullptr);
}

TEST_F(AdvertisementTest, AWatchedAdIsReportedAndRestartsItsCountAndTheBannerIsNot) {
    LogIn();
    Standins::InstallSimulatedAds().Ending = AdEnding::Watch;
    GameOptionManager::Instance().Init();
    // With sound off in the options, the end of an ad must bring the volume back to 0 and not to
    // 1, as checked below.
    GameOptionManager::Instance().SetSound(false);
    EXPECT_EQ(Await(Ads().ShowAd(ADS_TYPE::DEFAULT_BANNER, true)), ResultCode::Success);

    Ads().UpdateInGamePlayCount(ADS_TYPE::RANK_END);
    Ads().UpdateInGamePlayCount(ADS_TYPE::RANK_END);
    // The fields are the plays since the last ad and the time of that ad, which is still the
    // default.
    EXPECT_THAT(*Ads().GetAdsPlayInfo(ADS_TYPE::RANK_END), FieldsAre(2, Engine::DateTime()));
    EXPECT_EQ(Await(Ads().ShowAd(ADS_TYPE::RANK_END, true)), ResultCode::Success);
    EXPECT_THAT(*Ads().GetAdsPlayInfo(ADS_TYPE::RANK_END), FieldsAre(0, GetPlatform().GetClock().LocalNow()));

    EXPECT_EQ(Volume(), 0);
    // Two ads were shown, but there is one pair of logs and one request: the banner leaves
    // neither.
    EXPECT_THAT(TakeActionLogs(), ElementsAre(StartsWith("ADS/START"), StartsWith("ADS/END")));
    ASSERT_THAT(Server->Requests("shop/ad"), SizeIs(1));
    EXPECT_THAT(Server->Requests("shop/ad")[0].Json().dump(), HasSubstr("RANK_END"));
}

TEST_F(AdvertisementTest, TheCardTakesAllInputAndRewardsOnlyAfterItsCountdown) {
    Standins::InstallSimulatedAds();
    Await(Ads().InitAsync());
    // The box lies behind the card and would close on its button or on Back if input got through.
    const auto box = UIPopupHelper::GetMessageBox_Ok();
    RunSeconds(0.5);

    auto shown = ShowRewarded();
    RunSeconds(1);
    Tap(PlaceOf(box->OkButton->GetNode()));
    HitKey(Engine::Key::Back);
    // Leaving the card after about one second gives no reward.
    EXPECT_EQ(Await(shown, 0.1), ResultCode::Failed);
    RunSeconds(2);
    EXPECT_TRUE(box->IsOpened());

    shown = ShowRewarded();
    RunSeconds(6);
    // The countdown is over by now, yet the show goes on until the card is closed by hand.
    EXPECT_FALSE(shown.IsDone());
    TapOn<SimulatedAdCard>("Close");
    EXPECT_EQ(Await(shown, 0.1), ResultCode::Success);
}

TEST_F(AdvertisementTest, TheGameStaysMutedUntilTheAdEndsWhateverHappensBehindIt) {
    auto& sdk = StartScriptedSdk();
    const auto shown = ShowRewarded();
    EXPECT_THAT(sdk.Rewarded->Shows, ElementsAre("InGame_Continue"));
    const auto banner = Ads().ShowAd(ADS_TYPE::DEFAULT_BANNER, true);
    // This placement loads through the same rewarded ad object that is showing at the moment.
    // Finishing the load must not be taken for the end of the show.
    const auto load = Ads().LoadAd(ADS_TYPE::INGAME_GETITEM);
    sdk.Banner->Displayed.Emit();
    sdk.Rewarded->FinishLoad();
    EXPECT_TRUE(banner.IsDone() && load.IsDone() && !shown.IsDone());
    EXPECT_EQ(Volume(), 0);

    // The reward comes before the close, and the close is what ends the show. The result is read
    // without running a frame, so it has to be set inside Emit.
    sdk.Rewarded->Rewarded.Emit();
    sdk.Rewarded->Closed.Emit();
    EXPECT_EQ(shown.Result(), ResultCode::Success);
    EXPECT_EQ(Volume(), 1);
}

TEST_F(AdvertisementTest, AfterAFailedStartThePreloadBlocksNoTouches) {
    auto& sdk = Testing::ScriptedAdSdk::Install();
    Ads().UpdateInGamePlayCount(ADS_TYPE::RANK_END);
    const auto shown = Ads().ShowAd(ADS_TYPE::RANK_END, true);
    sdk.InitFailed.Emit({});
    RunSeconds(4.5);
    // The failure is known at once, but the show keeps input blocked for about five seconds before
    // it gives up.
    EXPECT_FALSE(IsInputFree());
    EXPECT_EQ(Await(shown, 1), ResultCode::NotInitialized);
    RunSeconds(0.3);
    EXPECT_TRUE(IsInputFree());
    // The play counted before the show has left no record either.
    EXPECT_EQ(Ads().GetAdsPlayInfo(ADS_TYPE::RANK_END), nullptr);
}

TEST_F(AdvertisementTest, AShowWaitsFiveSecondsForARunningLoadAndLeavesNoBlockBehind) {
    auto& sdk = StartScriptedSdk();
    // An ad that is not ready keeps the load below running, which is what the shows have to wait
    // for.
    sdk.Interstitial->Ready = false;
    Ads().LoadAd(ADS_TYPE::RANK_END).Forget();
    const auto show = [] { return Ads().ShowAd(ADS_TYPE::RANK_END, true); };

    const auto timedOut = show();
    RunSeconds(4.9);
    EXPECT_FALSE(timedOut.IsDone());
    EXPECT_EQ(Await(timedOut, 0.2), ResultCode::Failed);

    // The second show ends the wait of the first, and replaces its block.
    const auto replaced = show();
    const auto shown = show();
    EXPECT_EQ(Await(replaced, 0.1), ResultCode::Failed);
    sdk.Interstitial->FinishLoad();
    // The waiting show needs frames to notice the finished load and open the ad. A close emitted
    // before that would come too early.
    RunFrames(2);
    sdk.Interstitial->Closed.Emit();
    EXPECT_EQ(shown.Result(), ResultCode::Success);
    RunSeconds(0.3);
    EXPECT_TRUE(IsInputFree());
}

}
