/*
 * Checks which words and names are allowed, and the settings popup in which players rename
 * themselves, mute the sound, open pages and restore purchases. The first tests call the filter
 * and the name check directly; the later ones type and tap in the popup and read the outcome from
 * its toasts. A toast is waited out before the next step, so that each one is matched to its own
 * cause.
 */
#include "engine/audio/Audio.h"
#include "engine/ui/InputField.h"
#include "game/lobby/LobbyTest.h"
#include "game/lobby/settings/UIGameSettingsPopup.h"
#include "support/GameDataTest.h"
#include "support/TestContent.h"

namespace {

using namespace testing;
using enum InputValidationResult;

// An entry without a star has to begin and end at a word boundary: abc misses abcd, while (ab) is
// found in x(ab)x, its brackets being plain characters that make the boundaries. Entries of one
// character forbid nothing, and characters are counted, not bytes: 가 takes three bytes in UTF-8.
TEST(WordFilter, StarsOpenAnEntrysEnds) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"abc", "ABC", true},     {"abc", "abcd", false},  {"ABC*", "abcd", true},   {"abc*", "xabc", false},
        {"*abc", "xAbc", true},   {"*abc", "abcd", false}, {"*abc*", "xabcd", true}, {"*äö*", "xÄÖx", true},
        {"**", "anything", true}, {"(ab)", "ab", false},   {"(ab)", "x(ab)x", true}, {"a", "a", false},
        {"*", "a", false},        {"가", "가", false},
    };
    for (const auto& [entry, word, forbidden] : cases)
        EXPECT_EQ(WordFilter({entry}).IsForbiddenWord(word), forbidden) << entry << " " << word;
}

using NickName = Testing::GameDataTest;

// The first check that fails decides, so a lone ! is reported for its character and not its
// length. Length counts characters, at most 15: fifteen Korean syllables pass with their 45 bytes.
// A space or a combining mark may follow a letter but not lead. Words are found across spaces, as
// in the spaced-out ADMINs.
TEST_F(NickName, PassesCharactersThenLengthThenWords) {
    const std::pair<const char*, InputValidationResult> cases[] = {
        {"-Ann_7 b", Valid},
        {"물약\u3000장인", Valid},
        {"Zoe\u0308", Valid},
        {"일이삼사오육칠팔구십일이삼사오", Valid},
        {"", Empty},
        {"a", TooShort},
        {"sixteen_letters_", TooLong},
        {"Ann\u3000", Valid},
        {" Ann", InvalidChar},
        {"\u3000Ann", InvalidChar},
        {"   ", InvalidChar},
        {"\u3164\u3164\u3164", InvalidChar},
        {"\u0301Ann", InvalidChar},
        {"!", InvalidChar},
        {"<b>Ann", InvalidChar},
        {"Ann\xff", InvalidChar},
        {"Ann\U00020000", InvalidChar},
        {"An\tn", InvalidChar},
        {"An\u2028n", InvalidChar},
        {"An\u200bn", InvalidChar},
        {"\u202enuh", InvalidChar},
        {"A d\u00a0MINs", InvalidFormat},
        {"나는 운영자다", InvalidFormat},
    };
    const NickNameValidationCheck check;
    for (const auto& [name, result] : cases)
        EXPECT_EQ(check.GetResult(name), result) << name;
}

TEST_F(NickName, AnEmptyWordTableForbidsNothing) {
    Testing::TestContent content;
    // The mounted table counts only once Reload has read it, so the check is built after that.
    content.AddSettings("tables/WordDataTable", R"({"$type": "WordDataTable"})").Mount();
    Tables().Reload();
    EXPECT_TRUE(NickNameValidationCheck().IsValid("admin"));
}

class Settings : public Testing::LobbyTest {
protected:
    void Choose(std::string_view button) { TapOn<UIGameSettingsPopup>(button); }

    // Needs the open popup. The text and the submit come as platform events, as if typed, and take
    // effect in the frames run at the end.
    void Rename(const std::string& name) {
        Choose("Modify");
        GetPlatform().Post(Engine::TextEvent{Engine::TextEvent::Kind::Insert, name});
        GetPlatform().Post(Engine::TextEvent{Engine::TextEvent::Kind::Submit, ""});
        RunFrames();
    }
};

TEST_F(Settings, ARefusedNameSaysWhyAndBringsTheOldOneBack) {
    StartInLobby({.Offline = true});
    TapOn("Settings");
    // The field cuts the input at 15 characters. What is left ends in a space, is valid, and is
    // the old name that each refusal below brings back.
    Rename("Twenty letters in it");
    for (const auto& [name, reason] : {std::pair{"", "error_invalid_nickname_length"},
                                       {"Ann!", "error_invalid_nickname_char"},
                                       {"Admin", "error_bad_nickname_text"}}) {
        Rename(name);
        // Clear of the field, where the old name is back.
        const Engine::Rect field =
            Engine::UiRect::Of(Find<UIGameSettingsPopup>()->NickNameInputField->GetNode()).WorldBounds();
        const Engine::Rect note = WaitFor<UIToastMessage>().Root->WorldBounds();
        EXPECT_TRUE(field.Intersection(note).IsEmpty());
        // Comes after the measuring, because the toast has gone when this returns.
        ExpectToast(reason);
        EXPECT_EQ(Player().UserInfo().NickName(), "Twenty letters ");
        EXPECT_EQ(Find<UIGameSettingsPopup>()->NickNameText->Text(), "Twenty letters ");
    }
}

TEST_F(Settings, TheButtonsMuteCopyAndOpenPages) {
    StartInLobby();
    TapOn("Settings");
    for (const float volume : {0.0f, 1.0f}) {
        Choose("Sound");
        EXPECT_EQ(Engine::Service<Engine::Audio>().Volume(), volume);
        EXPECT_EQ(Find<UIGameSettingsPopup>()->IconSoundOff->IsActive(), volume == 0);
    }

    Engine::HeadlessDevice& device = GetPlatform().GetDevice();
    Choose("Policy");
    Choose("Copy");
    ExpectToast("settings_lobby_popup_deviceid_copy_text");
    EXPECT_EQ(device.ClipboardText(), device.Id());
    Choose("FAQ");
    EXPECT_THAT(device.OpenedUrls, ElementsAre(EndsWith("/pages/policy"), EndsWith("/pages/faq")));
    Choose("Restore");
    ExpectToast("purchase_restore_text");
}

TEST_F(Settings, APageThatTheSystemCannotOpenIsToldWithItsAddress) {
    StartInLobby();
    TapOn("Settings");
    GetPlatform().GetDevice().HasUrlOpener = false;
    Choose("FAQ");
    const UIToastMessage& toast = WaitFor<UIToastMessage>();
    EXPECT_THAT(toast.MessageText->Text(), AllOf(StartsWith("The page did not open."), EndsWith("/pages/faq")));
    RunSeconds(5);
    // Still up after five seconds and gone within two more.
    EXPECT_TRUE(Find<UIToastMessage>());
    EXPECT_TRUE(RunUntil([] { return !Find<UIToastMessage>(); }, 2));
}

TEST_F(Settings, RestoringWithoutAStoreKeepsThePass) {
    GetPlatform().SetReachability(Engine::Reachability::None);
    StartInLobby({.Offline = true});
    Player().UserInfo().SetNoAds(true);
    TapOn("Settings");
    Choose("Restore");
    ExpectToast("error_network_offline");
    // Now there is a link but no store, so the failure has another reason. Neither failure may
    // count as proof that the pass was not bought.
    GetPlatform().SetReachability(Engine::Reachability::LocalNetwork);
    Choose("Restore");
    ExpectToast("store_init_failed");
    EXPECT_TRUE(Player().UserInfo().NoAds());
}

}
