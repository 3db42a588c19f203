/*
 * Checks how the language is chosen, how texts are looked up and formatted, and how labels follow
 * them. The first tests run on a bare engine with the shipped texts, since the choice is made only
 * once per set of singletons. The later ones run on the full game fixture, where UseEnglish can
 * put small tables in place of the shipped English ones. Texts come in two steps, basic ones first
 * and bundle ones later, and a key keeps the first text it gets.
 */
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/data/localization/LocalizeMeta.h"
#include "game/data/localization/LocalizeSettings.h"
#include "launch/Options.h"
#include "support/DebugLogCapture.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"
#include "support/TestContent.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// An empty Stored means that no choice was saved before the start, and an empty StoredAfter that
// none may have been saved by the end.
struct LanguageCase {
    Language Device;
    std::optional<int> Stored;
    const char* ErrorButton;
    std::optional<int> StoredAfter;
};

// The language is chosen when the texts are first needed.
struct LanguageChoice : testing::TestWithParam<LanguageCase> {
    // Without this the second case would find the language the first one chose. It runs before the
    // engine of the test is built.
    LanguageChoice() { Mox::Common::Singletons::StartOver(); }
};

TEST_P(LanguageChoice, FollowsTheStoredChoiceThenTheDeviceThenEnglish) {
    Testing::HeadlessEngine engine({.SystemLanguage = GetParam().Device});
    Preferences& store = engine.GetPlatform().PlainPreferences();
    // The stored choice has to be in place before the texts are first asked for, as it is read at
    // that moment.
    if (GetParam().Stored)
        store.Set("LanguageType", *GetParam().Stored);
    engine.Await(Ostrel::AssetService::Initialize());

    LocalizeManager& texts = LocalizeManager::Instance();
    texts.LoadBasicData();
    EXPECT_EQ(texts.GetString("error_popup_button"), GetParam().ErrorButton);
    // Item names belong to the bundle texts, so until those are loaded the key itself is shown,
    // marked with "@".
    EXPECT_EQ(Extension::GetItemName(20001), "@item_name_20001");
    texts.LoadBundleData();
    EXPECT_THAT(Extension::GetItemName(20001), testing::Not(HasSubstr("@")));
    // -1 stands for no stored value on both sides. A language taken from the device is therefore
    // not saved.
    EXPECT_EQ(store.Get("LanguageType", -1), GetParam().StoredAfter.value_or(-1));
}

// French is not among the spoken languages and falls to English. A stored 23 is Korean and beats
// the English device. A stored 14 cannot be used: English is shown although the device is Korean,
// and the store is corrected to 10.
INSTANTIATE_TEST_SUITE_P(, LanguageChoice,
                         testing::Values(LanguageCase{Language::Korean, {}, "확인", {}},
                                         LanguageCase{Language::French, {}, "OK", {}},
                                         LanguageCase{Language::English, 23, "확인", 23},
                                         LanguageCase{Language::Korean, 14, "OK", 10}));

// What the options accept is what the content speaks.
TEST(SpokenLanguages, AreThoseOfTheLocalizationSettings) {
    Testing::HeadlessEngine engine;
    engine.Await(Ostrel::AssetService::Initialize());
    std::vector<Language> spoken;
    for (const LocalizeInfo& info : LocalizeSettings::Instance()->LocalizeInfos)
        spoken.push_back(info.SystemLanguage);
    // The order counts too, so a language added to one list has to be added at the same place in
    // the other.
    EXPECT_THAT(spoken, testing::ElementsAreArray(Launch::SpokenLanguages));
}

struct Localization : Testing::GameDataTest {
    void UseEnglish(std::string basic, std::string bundle) {
        Content.AddText("texts/LocalizeBasicEnglishTable", std::move(basic));
        Content.AddText("texts/LocalizeBundleEnglishTable", std::move(bundle)).Mount();
        // The new content must be mounted and the asset scope reset before Reload, which then
        // reads the tables from it.
        Ostrel::AssetService::GameScopeReset();
        Texts().Reload();
    }

    Testing::TestContent Content;
    Testing::DebugLogCapture Log;
};

TEST_F(Localization, TheFirstTextOfAKeyWinsAndMissingOnesShowTheirKey) {
    // Member names match in any case, unknown members are ignored and a null row is skipped. Of
    // the three texts for "a" the first stays, also against the one from the bundle.
    UseEnglish(R"([{"localizekey": "a", "VALUE": "first", "note": 1}, null, {"LocalizeKey": "a", "value": "second"},
                   {"LocalizeKey": "empty", "value": ""}, {"LocalizeKey": "coins", "value": "{0:#,##0} of {1}!"}])",
               R"([{"LocalizeKey": "a", "value": "third"}])");
    EXPECT_EQ(Texts().GetString("a"), "first");
    EXPECT_EQ(Texts().GetString(""), "");
    // An empty text counts as missing, while an empty key gives an empty text without the mark.
    EXPECT_EQ(Texts().GetString("empty"), "@empty");
    // The arguments are shown behind a missing key, each followed by a comma, so a lost text still
    // tells its values.
    EXPECT_EQ(Texts().GetString("gone", 1, "x"), "@gone,1,x,");
    EXPECT_EQ(Texts().GetString("coins", 1234, "all"), "1,234 of all!");
    // Missing texts are shown but not logged, so the log is still empty here.
    EXPECT_THAT(Log.Lines, testing::IsEmpty());

    // The second placeholder has no argument. What was written up to that point is returned, "5 of
    // ", and the failure is logged instead of thrown.
    EXPECT_EQ(Texts().GetString("coins", 5), "5 of ");
    EXPECT_THAT(Log.Lines, ElementsAre(HasSubstr("LocalizeManager::GetString : ")));
}

TEST_F(Localization, BundleTextsShowEvenAfterTheBasicOnesFailed) {
    // The basic table breaks off in its first row. That costs two log lines, and the bundle table
    // is still read.
    UseEnglish("[{", R"([{"LocalizeKey": "a", "value": "there"}])");
    EXPECT_EQ(Texts().GetString("a"), "there");
    EXPECT_THAT(Log.Lines,
                ElementsAre(HasSubstr("LoadTextAsset Exception"),
                            "#[LocalizationContainer] English : LocalizeBasicEnglishTable.json parse failed"));
}

TEST_F(Localization, ALabelShowsItsKeyAndFollowsAChangeOfLanguage) {
    Node& node = Node::Create();
    const Ref label = node.Add<Label>();
    auto& meta = node.Add<LocalizeMeta>();
    // SetLocalizeKey must find this component on the label's node and replace the key.
    meta.LocalizeKey = "overwritten";
    Extension::SetLocalizeKey(label, "error_popup_button");
    // Emptied so that the text seen below must have been written by the component during the
    // frames.
    label->SetText("");
    RunFrames();
    EXPECT_EQ(label->Text(), "OK");

    Texts().AddChangeLanguageListener(meta, [&] { meta.OnChangeLanguage(); });
    // A language without texts is refused: the current one stays, and nothing is logged, as the
    // log check at the end shows.
    Texts().ChangeLanguage(Language::French);
    EXPECT_EQ(Texts().CurrentLanguage(), Language::English);
    Texts().ChangeLanguage(Language::Korean);
    EXPECT_EQ(label->Text(), "확인");
    EXPECT_EQ(GetPlatform().PlainPreferences().Get("LanguageType", 0), 23);

    // The label's reference now points at a destroyed object. Setting a key through it has to end
    // in a log line and not in a crash.
    node.DestroyNow();
    Extension::SetLocalizeKey(label, "key");
    EXPECT_THAT(Log.Lines, ElementsAre("Not found component. (SetLocalizeKey: key)"));
}

TEST_F(Localization, ACountUpEndsOnItsTargetOrQuietlyWithItsLabel) {
    const Testing::LogCapture log;
    auto& label = Node::Create().Add<Label>();
    // It waits 0.5 seconds, then counts for one second with digit grouping. After 0.4 seconds
    // nothing is shown. After 1.0 half the way is done, about 6,172, and the pattern leaves room
    // for frame steps. After 1.6 it stands exactly on its target.
    EngineExtension::StartCounting(label, 0, 12345, 0.5f, 1, true);
    RunSeconds(0.4);
    EXPECT_EQ(label.Text(), "");
    RunSeconds(0.6);
    EXPECT_THAT(label.Text(), testing::MatchesRegex("[56],[0-9]{3}"));
    RunSeconds(0.6);
    EXPECT_EQ(label.Text(), "12,345");

    EngineExtension::StartCounting(label, 0, 10, 0, 1);
    RunSeconds(0.5);
    // Destroyed halfway through its count. The extra second gives the count time to run on, and it
    // must stop without an error.
    label.GetNode().Destroy();
    RunSeconds(1);
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

}
