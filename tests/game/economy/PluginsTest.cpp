#include "EconomyTest.h"
#include "game/economy/AppsFlyerPlugin.h"
#include "game/economy/FirebasePlugin.h"
#include "kit/purchases/Product.h"

namespace Plugins {
namespace {

using namespace testing;

class PluginsTest : public Testing::EconomyTest {
protected:
    PluginsTest() { Standins::InstallLocalAnalytics(); }

    static AppsFlyerPlugin& Attribution() { return *AppsFlyerPlugin::Instance(); }

    void StartAttribution() {
        ASSERT_TRUE(Await(Attribution().InitializeAsync()).IsSuccess());
        // Also takes the lines of the start out of the file. TakeEvents would otherwise find them
        // among the events.
        ASSERT_THAT(TakeLines(Standins::AttributionFile), ElementsAre(HasSubstr("initSDK"), HasSubstr("startSDK")));
    }

    // Each as "name key=value ...".
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        for (const std::string& line : TakeLines(Standins::AttributionFile)) {
            const Engine::Json call = Engine::ParseJson(line);
            events.push_back(call.at("name"));
            for (const auto& [key, value] : call.at("values").items())
                events.back() += " " + key + "=" + value.get<std::string>();
        }
        return events;
    }

    // The amount is in millionths: 1,234,990,000 is 1234.99. The price text uses a comma for
    // decimals, which must not find its way into the revenue.
    const Mox::IAP::Product Pack{.Definition = {.Id = "pack"}, .Price = {{1'234'990'000}, "1.234,99 €", "EUR"}};
};

TEST_F(PluginsTest, EventsComeInOrderAndRevenueIsInvariant) {
    StartAttribution();
    Attribution().PurchaseComplete(Pack);
    Attribution().PurchaseComplete(Pack);
    const char* purchase = "af_purchase af_revenue=1234.99 af_currency=EUR af_quantity=1 af_content_id=pack";
    EXPECT_THAT(TakeEvents(),
                ElementsAre(purchase, "af_purchase_first af_currency=EUR af_quantity=1 af_content_id=pack", purchase));

    // The tutorial events belong to stage 1: a failure and a clear with true send one. Stage 2 and
    // the clear with false do not, but each clear sends af_stage_clear.
    Attribution().FailStage(1);
    Attribution().FailStage(2);
    Attribution().ClearStage(1, true);
    Attribution().ClearStage(1, false);
    Attribution().ClearStage(2, true);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("af_tutorial_completion af_success=false af_tutorial_id=1 af_content=tutorial",
                            "af_tutorial_completion af_success=true af_tutorial_id=1 af_content=tutorial",
                            "af_stage_clear af_stage=1", "af_stage_clear af_stage=1", "af_stage_clear af_stage=2"));
}

TEST_F(PluginsTest, APurchaseBeforeTheStartIsDroppedButCounted) {
    Attribution().PurchaseComplete(Pack);
    EXPECT_EQ(Attribution().GetID(), "");
    StartAttribution();
    Attribution().PurchaseComplete(Pack);
    // The space after af_purchase keeps af_purchase_first from matching. The dropped purchase was
    // the first, so this one is not.
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("af_purchase ")));
    EXPECT_NE(Attribution().GetID(), "");
}

TEST_F(PluginsTest, PlayTimeLeavesOutPausesAndIsReportedOnce) {
    StartAttribution();
    Player().UserInfo().SetPlayTime_10m(580);
    // Stops game time, so play time can grow here just by real seconds.
    Engine::Time::SetScale(0);
    Attribution().StartPlayTime();
    RunSeconds(20);
    GetPlatform().SetPaused(true);
    GetPlatform().SetPaused(false);
    RunSeconds(11);
    // 31 seconds have run, but 10 are counted across the pause, and at 590 nothing is reported
    // yet.
    EXPECT_NEAR(Player().UserInfo().PlayTime_10m(), 590, 0.1);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    RunSeconds(30);
    Attribution().StartPlayTime();
    RunSeconds(31);
    // 61 more seconds and a second StartPlayTime bring the total to 620 and no further. The event
    // was sent once on the way.
    EXPECT_NEAR(Player().UserInfo().PlayTime_10m(), 620, 0.1);
    EXPECT_THAT(TakeEvents(), ElementsAre("af_playtime_10m"));
}

TEST_F(PluginsTest, TheCrashReporterRecordsExceptionsFromItsStartToTheQuit) {
    EXPECT_TRUE(Await(FirebasePlugin::Instance()->InitializeAsync()).IsSuccess());
    Engine::Guarded([] { throw std::runtime_error("spilt"); });
    // Ends the first run, which has to close the SDK, and leaves the file in place for the check
    // below.
    Restart();
    EXPECT_THAT(TakeLines(Standins::CrashReportFile),
                ElementsAre(HasSubstr("SetLogLevel"), HasSubstr("CheckAndFixDependencies"),
                            HasSubstr("EnsureDefaultApp"), HasSubstr(R"("fatal":true)"), HasSubstr("spilt"),
                            HasSubstr("DisposeDefaultApp")));
}

TEST_F(PluginsTest, ACrashReporterThatIsSlowOrUnavailableIsLeftOff) {
    // Fails the test if the plugin goes past the dependency check, and leaves that check open
    // until the test completes it.
    struct Reporter final : ICrashReportSdk {
        void SetLogLevel(LogLevel) override {}
        Engine::Task<DependencyStatus> CheckAndFixDependencies() override { return Check.GetTask(); }
        void EnsureDefaultApp() override { ADD_FAILURE(); }
        void DisposeDefaultApp() override { ADD_FAILURE(); }
        void SetUncaughtExceptionsFatal(bool) override { ADD_FAILURE(); }

        Engine::CompletionSource<DependencyStatus> Check;
    };

    for (const bool answers : {false, true}) {
        // Each round needs a plugin that has not been started.
        Restart();
        const auto reporter = std::make_shared<Reporter>();
        Engine::Provide<ICrashReportSdk>(reporter);
        const auto start = FirebasePlugin::Instance()->InitializeAsync();
        // Just short of ten seconds, so the 0.2 seconds of the Await below cross the limit when no
        // answer has come.
        RunSeconds(9.9);
        EXPECT_FALSE(start.IsDone());
        if (answers)
            reporter->Check.Complete(ICrashReportSdk::DependencyStatus::Unavailable);

        const Result result = Await(start, 0.2);
        EXPECT_EQ(result.ResultCode(), ResultCode::Failed);
        // The result carries the SDK's status only if there was an answer; after a timeout it
        // holds something else.
        EXPECT_EQ(result.ResultType() == typeid(ICrashReportSdk::DependencyStatus), answers);
        EXPECT_EQ(FirebasePlugin::Instance()->CurrentInitState(),
                  answers ? FirebasePlugin::InitState::Failed : FirebasePlugin::InitState::Processing);
    }
}

}
}
