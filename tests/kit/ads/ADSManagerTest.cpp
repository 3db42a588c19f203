/*
 * Drives the ad manager with a scripted SDK whose events the tests raise by hand, and notes each
 * answer to a start, load or show as one line of text. A start succeeds once the SDK has started
 * and the rewarded ad has had its first load; an interstitial may fail without spoiling it. Loads
 * and shows keep separate pending callbacks, and reading the answers empties the list, so each
 * check covers what came since the last.
 */
#include "kit/ads/ADSManager.h"

#include "kit/ads/ADSSettings.h"
#include "support/EngineTest.h"
#include "support/ScriptedSdks.h"
#include "support/TestContent.h"

namespace Mox::ADS {
namespace {

using namespace testing;
using enum AdFormatType;

class ADSManagerTest : public Testing::EngineTest {
protected:
    ADSManagerTest() {
        SetAppKey("key");
        Units() = {.RewardedVideoAdUnitId = "r", .BannerAdUnitId = "b", .InterstitialAdUnitId = "i"};
    }

    static ADSManager& Ads() { return *ADSManager::Instance(); }
    static AdMediationSetting& Units() { return ADSSettings::Instance().MediationAOSSetting; }

    void SetAppKey(const std::string& key) {
        const std::string json = R"({"$type": "MediationSdkSettings", "AndroidAppKey": ")" + key + "\"}";
        _content.emplace_back().AddSettings("settings/MediationSdkSettings", json).Install();
    }

    // Notes each answer as "who code errorCode message".
    AdsResultCallBack Note(const std::string& who) {
        // The name is copied because SDK events call this long after the argument has gone.
        return [=, this](ResultCode code, const std::string& errorCode, const std::string& message) {
            _answers.push_back(fmt::format("{} {} [{}] {}", who, static_cast<int>(code), errorCode, message));
        };
    }
    std::vector<std::string> Answers() { return std::exchange(_answers, {}); }

    void BeginStart() { Ads().Initialize({true, true, true, 42}, Note("init")); }
    void Start() {
        BeginStart();
        Sdk.FinishStart();
        ASSERT_THAT(Answers(), ElementsAre("init 0 [] "));
    }

    Testing::ScriptedAdSdk& Sdk = Testing::ScriptedAdSdk::Install();

private:
    // A deque does not move its elements when one is added at the end, so contents already
    // installed keep their address.
    std::deque<Testing::TestContent> _content;
    std::vector<std::string> _answers;
};

TEST_F(ADSManagerTest, EachFailedStartIsAnsweredOnceAndCanBeTriedAgain) {
    SetAppKey("");
    BeginStart();
    EXPECT_THAT(Answers(), ElementsAre("init 3 [] Init Failed"));
    EXPECT_THAT(Sdk.Starts, IsEmpty());

    SetAppKey("key");
    BeginStart();
    Sdk.InitFailed.Emit({508, "no"});
    // The second event finds nobody waiting, so one answer stands for both.
    Sdk.InitFailed.Emit({508, "no"});
    EXPECT_THAT(Answers(), ElementsAre("init 3 [] Init Failed"));
    EXPECT_THAT(Sdk.Starts, ElementsAre("key/42"));

    // The format, and with it the SDK's ad, is freed inside this event.
    BeginStart();
    Sdk.InitSucceeded.Emit();
    Sdk.Rewarded->LoadFailed.Emit({1, "no fill"});
    EXPECT_THAT(Answers(), ElementsAre("init 3 [] AdFormat Init Failed"));

    Units().RewardedVideoAdUnitId = "";
    BeginStart();
    Sdk.InitSucceeded.Emit();
    EXPECT_THAT(Answers(), ElementsAre("init 3 [] AdFormat Init Failed"));
    EXPECT_FALSE(Ads().IsInitialized());

    Units().RewardedVideoAdUnitId = "r";
    Start();
    BeginStart();
    // A start after a successful one is answered with 4 at once, without an SDK event.
    EXPECT_THAT(Answers(), ElementsAre("init 4 [] "));
    GetPlatform().SetPaused(true);
    EXPECT_TRUE(Sdk.Paused);
}

TEST_F(ADSManagerTest, AnInterstitialWhoseFirstLoadFailsIsMissingForTheRun) {
    BeginStart();
    Sdk.InitSucceeded.Emit();
    Sdk.Rewarded->FinishLoad();
    Sdk.Interstitial->LoadFailed.Emit({1, "no fill"});
    Ads().LoadAd(Interstitial, Note("load"));
    Ads().ShowAd(Interstitial, "p", Note("show"));
    EXPECT_THAT(Answers(), ElementsAre("init 0 [] ", "load 3 [] LoadAd AdFormatType = Interstitial",
                                       "show 3 [] ShowAd AdFormatType = Interstitial"));
    // A format that is missing counts as capped.
    EXPECT_TRUE(Ads().IsCappedAd(Interstitial, "p"));
    EXPECT_FALSE(Ads().IsCappedAd(Banner, "p"));
    EXPECT_EQ(Ads().GetAdFormat(static_cast<AdFormatType>(9)), Ads().GetAdFormat(RewardedVideo));
}

TEST_F(ADSManagerTest, ARewardCountsOnlyBeforeTheCloseOfItsOwnShow) {
    Start();
    const auto show = [&] {
        Sdk.Rewarded->Ready = true;
        Ads().ShowAd(RewardedVideo, "p", Note("show"));
    };
    show();
    Sdk.Rewarded->Closed.Emit();
    Sdk.Rewarded->Rewarded.Emit();
    show();
    Sdk.Rewarded->Closed.Emit();
    show();
    Sdk.Rewarded->DisplayFailed.Emit({509, "broken"});
    show();
    Sdk.Rewarded->Rewarded.Emit();
    Sdk.Rewarded->Closed.Emit();
    Sdk.Rewarded->Closed.Emit();
    // Four shows, four answers. The reward after the first close is ignored and not credited to
    // the second show, which closes without one; the third fails to display; only the fourth is
    // rewarded before its close, and its extra close adds nothing.
    EXPECT_THAT(Answers(), ElementsAre("show 1 [-1] _showAdComplete", "show 1 [-1] _showAdComplete",
                                       "show 1 [509] broken", "show 0 [] "));

    // Ready is not set again here, so the show is refused. The next one is told that it is capped,
    // which is looked at before readiness.
    Ads().ShowAd(RewardedVideo, "p", Note("show"));
    Sdk.Rewarded->Capped = true;
    Ads().ShowAd(RewardedVideo, "p", Note("show"));
    EXPECT_THAT(Answers(),
                ElementsAre("show 1 [] RewardedVideoAd is not ready", "show 5 [] RewardedVideoAd is capped"));
}

TEST_F(ADSManagerTest, LoadsAndShowsNeverTakeEachOthersAnswers) {
    Start();
    Ads().LoadAd(RewardedVideo, Note("early load"));
    Ads().ShowAd(RewardedVideo, "p", Note("show"));
    Sdk.Rewarded->FinishLoad();
    EXPECT_THAT(Answers(), ElementsAre("early load 0 [] "));

    Ads().LoadAd(RewardedVideo, Note("displaced load"));
    Ads().LoadAd(RewardedVideo, Note("load"));
    Ads().ShowAd(RewardedVideo, "p", Note("second show"));
    // One load waits at a time: the newer takes the place and the older is answered with 1. A show
    // already up is not replaced; there the second one gets the 1.
    EXPECT_THAT(Answers(), ElementsAre(StartsWith("displaced load 1"), StartsWith("second show 1")));
    EXPECT_THAT(Sdk.Rewarded->Shows, SizeIs(1));

    Sdk.Rewarded->Rewarded.Emit();
    Sdk.Rewarded->Closed.Emit();
    EXPECT_THAT(Answers(), ElementsAre("show 0 [] "));

    Ads().ShowAd(Banner, "", Note("banner"));
    Sdk.Banner->Loaded.Emit();
    // A banner's show is answered when it is displayed, not when it is loaded.
    EXPECT_THAT(Answers(), IsEmpty());
    Sdk.Banner->Displayed.Emit();
    // Destroying the ad answers the load that is still waiting.
    Ads().DestroyAd(RewardedVideo);
    EXPECT_THAT(Answers(), ElementsAre("banner 0 [] ", StartsWith("load 1")));
}

}
}
