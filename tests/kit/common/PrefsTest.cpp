/*
 * Checks when a preference wrapper writes to the platform's stores and what it reads back from
 * them. The tests use the wrapper on one side and the raw store on the other, so the stored key
 * and its form are visible.
 */
#include "kit/common/Prefs.h"

#include "kit/common/ObsPrefs.h"
#include "support/EngineTest.h"

namespace {

using SavedValues = Testing::EngineTest;

TEST_F(SavedValues, APlayerValueIsWrittenOnlyByAChange) {
    const Engine::Preferences& store = GetPlatform().CheckedPreferences();
    ObsPrefs<int> hearts("hearts", 5);
    hearts.SetValue(5);
    EXPECT_FALSE(store.HasKey("hearts"));
    hearts.SetValue(4);
    EXPECT_EQ(store.Get("hearts", 0), 4);
    // Delete removes the key, yet setting 4 again writes nothing: the change is measured against
    // the value last set, not against the default of 5.
    hearts.Delete();
    hearts.SetValue(4);
    EXPECT_FALSE(store.HasKey("hearts"));

    // NAN differs from itself under ==, but must count as unchanged here. Without a default, an
    // empty string is a change, so "null" is the sole key left.
    ObsPrefs<float>("nan", NAN).SetValue(NAN);
    ObsPrefs<std::string>("empty", "").SetValue("");
    ObsPrefs<std::string>("null").SetValue("");
    EXPECT_THAT(store.All(), testing::ElementsAre(testing::Key("null")));
}

TEST_F(SavedValues, TicksOutsideTheCalendarReadAsTheDefault) {
    ObsPrefsStore::Set("time", std::int64_t{-1});
    EXPECT_EQ(ObsPrefs("time", Engine::DateTime::Max()).Value(), Engine::DateTime::Max());
}

TEST_F(SavedValues, PlainValuesKeepTheirStoredForms) {
    using namespace Mox::Util;
    Engine::Preferences& store = GetPlatform().PlainPreferences();
    store.Set("flag", 2);
    store.Set("long", "no number");
    PrefsBool flag("flag", false);
    PrefsLong number("long", 9);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(number.Value(), 9);

    // 5'000'000'000 does not fit in 32 bits, and the store keeps it as text. Unlike the checked
    // wrapper above, PrefsFloat writes a NAN that equals its default.
    flag.SetValue(false);
    number.SetValue(5'000'000'000);
    PrefsFloat("nan", NAN).SetValue(NAN);
    EXPECT_EQ(store.Get("flag", -1), 0);
    EXPECT_EQ(store.Get<std::string>("long"), "5000000000");
    EXPECT_TRUE(store.HasKey("nan"));
}

}
