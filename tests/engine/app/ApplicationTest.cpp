/*
 * Checks what reaches the disk, and which notifications are shown, as the application runs, pauses
 * and restarts. A component stores its latest event in the preferences, and a helper reads them
 * back from a copy of the data folder, so a value that is still in memory does not count. The
 * notification tests move the clock by hand and collect what the device has shown since they last
 * looked.
 */
#include "engine/async/Time.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <filesystem>

namespace Engine {
namespace {

using namespace testing;
using ApplicationTest = Testing::EngineTest;

// Saves the last thing that it heard.
class Diarist final : public Component {
    void OnFrame() override { Write(Service<Input>().PointerReleased() ? "release" : "frame"); }
    void OnPause(bool paused) override { Write(paused ? "pause" : "resume"); }
    void OnDestroy() override { Write("destroy"); }

    static void Write(const char* event) { Service<Platform>().CheckedPreferences().Set("last", event); }
};

// What the game would find, were it killed now.
std::string LastSaved(Platform& platform) {
    // A second platform opened on a copy sees just what was written out, and cannot disturb the
    // running one. It is a temporary, so it is gone before the folder that it reads.
    const TemporaryFolder copy;
    std::filesystem::copy(platform.GetDataFolder().Path(), copy.Path());
    return HeadlessPlatform({.DataFolderPath = copy.Path()}).CheckedPreferences().Get<std::string>("last");
}

TEST_F(ApplicationTest, SavesAfterEachFrameOnPausingAndOnQuitting) {
    Node::Create().Add<Diarist>();
    EXPECT_EQ(LastSaved(GetPlatform()), "");
    Press({1, 1});
    EXPECT_EQ(LastSaved(GetPlatform()), "frame");

    GetPlatform().SetPaused(true);
    // The release arrives while no frame runs, so it has to be kept for the first frame after the
    // pause. That frame then overwrites the "resume" written by OnPause.
    Release({1, 1});
    RunSeconds(1);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_EQ(LastSaved(GetPlatform()), "pause");

    GetPlatform().SetPaused(false);
    RunFrames();
    EXPECT_EQ(LastSaved(GetPlatform()), "release");

    Restart();
    EXPECT_EQ(LastSaved(GetPlatform()), "destroy");
}

TEST_F(ApplicationTest, NotificationsOutliveARestartAndFallDueOnce) {
    const DateTime now = GetPlatform().GetClock().LocalNow();
    Notifications& notifications = GetPlatform().GetNotifications();
    // Falls due during the two hours for which the application is closed, so it must not be shown
    // again after the restart.
    notifications.Schedule({.Id = 0, .Text = "while closed", .LocalTime = now.AddHours(1), .ShowInForeground = true});
    notifications.Schedule({.Id = 1, .Text = "replaced", .LocalTime = now.AddHours(3), .ShowInForeground = true});
    // Same Id as the one before, so it takes that one's place and a single notification is left
    // for hour 3.
    notifications.Schedule({.Id = 1, .Text = "hearts", .LocalTime = now.AddHours(3), .ShowInForeground = true});
    // Does not ask to be shown in the foreground. It falls due together with "hearts", but is seen
    // only once the application is paused.
    notifications.Schedule({.Id = 2, .Text = "daily", .LocalTime = now.AddHours(3), .Repeats = true});
    notifications.Schedule({.Id = 3, .Text = "cancelled", .LocalTime = now.AddHours(3), .ShowInForeground = true});
    notifications.Cancel(3);
    Restart(TimeSpan::FromHours(2));

    const auto shownAfter = [this](TimeSpan span) {
        ShiftClock(span);
        RunFrames(2);
        // Takes the list and leaves it empty, so each call returns what was shown since the
        // previous one.
        return std::exchange(GetPlatform().GetDevice().ShownNotifications, {});
    };
    EXPECT_THAT(shownAfter({}), IsEmpty());
    EXPECT_THAT(shownAfter(TimeSpan::FromHours(1)), ElementsAre(testing::Field(&Notification::Text, "hearts")));
    GetPlatform().SetPaused(true);
    // Three days pass in one step, yet the daily notification is shown once, not three times.
    EXPECT_THAT(shownAfter(TimeSpan::FromDays(3)), ElementsAre(testing::Field(&Notification::Text, "daily")));
}

TEST_F(ApplicationTest, ADamagedScheduleOfNotificationsIsDroppedWithAnError) {
    Preferences& store = GetPlatform().CheckedPreferences();
    // Each with one number that is not a whole number in range.
    for (const char* damaged : {R"("Id": 1.5, "LocalTime": 4000000000000000)", R"("Id": 1, "LocalTime": 1.8e129)"}) {
        store.Set(
            "Notifications",
            fmt::format(R"([{{{}, "Title": "", "Text": "", "ShowInForeground": true, "Repeats": false}}])", damaged));
        Testing::LogCapture log;
        const Notifications notifications(store, GetPlatform().GetClock(), [](const Notification&) {});
        EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("whole number"))) << damaged;
        EXPECT_THAT(notifications.Scheduled(), IsEmpty()) << damaged;
    }
}

} // namespace
} // namespace Engine
