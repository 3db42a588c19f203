/*
 * Decides which language is in use, has its tables loaded into LocalizeContainer, and turns keys
 * into texts. The constructor only picks the language and its culture; texts are there after
 * LoadBasicData, which has to run before LoadBundleData. ChangeLanguage loads the new language
 * first and switches only when it has a dictionary, then saves the choice and tells the listeners.
 */
#include "game/data/localization/LocalizeManager.h"

#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"
#include "game/data/localization/LocalizeContainer.h"
#include "game/data/localization/LocalizeSettings.h"
#include "kit/common/DebugLog.h"

namespace {

using Engine::Language;

const LocalizeInfo* InfoOf(Language language) {
    const auto settings = LocalizeSettings::Instance();
    return settings ? settings->GetLocalizeInfo(language) : nullptr;
}

// The choice is stored as the number of the enum member, so renumbering Language would change what
// a saved choice means.
void SaveLanguage(Language language) {
    Engine::Preferences& preferences = Engine::Service<Engine::Platform>().PlainPreferences();
    preferences.Set(LocalizeManager::LocalSaveLanguageKey, static_cast<int>(language));
    preferences.Save();
}

void LoadTable(LocalizeTableCategory category, Language language, bool merge) {
    const std::string tableName = Engine::Format("Localize{0}{1}Table.json", category, language);
    LocalizeContainer::Instance().Load(Engine::EnumText(language), tableName, merge);
}

// The name must be formed as in LoadTable, because the container finds a language by exactly that
// text.
bool MakeCurrent(Language language) {
    return LocalizeContainer::Instance().SetLanguageContainer(Engine::EnumText(language));
}

// Empty when the key has no text.
std::string TextOf(std::string_view key) {
    // Without a current language the container puts the key itself into the text. Going by the
    // result drops it, so that GetString can mark the key with "@".
    std::string text;
    return LocalizeContainer::Instance().Get(key, text) ? text : std::string();
}

}

LocalizeManager::LocalizeManager() {
    Engine::Platform& platform = Engine::Service<Engine::Platform>();
    const Language device = platform.GetDevice().SystemLanguage();
    // A stored choice comes first, then the device's language if it is supported, then the
    // default. The device's language is not saved here, so until a choice is stored each start
    // follows the device again.
    const int unlessStored = static_cast<int>(InfoOf(device) ? device : DefaultLanguage);
    auto language = static_cast<Language>(platform.PlainPreferences().Get(LocalSaveLanguageKey, unlessStored));
    // A stored number may name a language that is not supported. It is overwritten, so that the
    // next start finds a usable one.
    if (!InfoOf(language)) {
        language = DefaultLanguage;
        SaveLanguage(language);
    }
    UseLanguage(language);
}

void LocalizeManager::UseLanguage(Language language) {
    const LocalizeInfo* info = InfoOf(language);
    if (!info)
        DebugLog::LogErrorFormat("#[LocalizationManager] LocalizeInfo is null ({0})", language);
    _currentCultureInfo = info ? Engine::Culture(info->CultureInfoName) : Engine::Culture();
    _currentLanguage = language;
}

void LocalizeManager::LoadBasicData() {
    // Without merging, this load replaces all texts of the language when it succeeds. Run after
    // the bundle load, it would throw the bundle's texts away.
    LoadTable(LocalizeTableCategory::Basic, _currentLanguage, false);
    _basicLoaded = true;
    MakeCurrent(_currentLanguage);
}

void LocalizeManager::LoadBundleData() {
    // Merging keeps the basic texts, and for a key in both tables the basic text stays.
    LoadTable(LocalizeTableCategory::Bundle, _currentLanguage, true);
    _bundleLoaded = true;
    // The basic load may have failed, and left no language current.
    MakeCurrent(_currentLanguage);
}

void LocalizeManager::Reload() {
    // Clearing is needed because merged loads never replace a text that is already there.
    // Listeners are not told.
    LocalizeContainer::Instance().Clear();
    LoadBasicData();
    LoadBundleData();
}

void LocalizeManager::ChangeLanguage(Language targetLanguage) {
    if (!InfoOf(targetLanguage))
        return;
    // Both loads merge, so a language that was loaded before keeps its texts. One table with
    // entries is enough for the switch below to succeed.
    LoadTable(LocalizeTableCategory::Basic, targetLanguage, true);
    LoadTable(LocalizeTableCategory::Bundle, targetLanguage, true);
    if (!MakeCurrent(targetLanguage))
        return;
    UseLanguage(targetLanguage);
    SaveLanguage(targetLanguage);
    // The signal comes last, so that listeners already read the new texts, culture and language.
    OnChangeLanguage.Emit();
}

std::string LocalizeManager::GetString(std::string_view key) const {
    if (key.empty())
        return {};
    const std::string text = TextOf(key);
    // A text that is present but empty counts as missing too.
    return text.empty() ? '@' + std::string(key) : text;
}

std::string LocalizeManager::GetString(std::string_view key, std::span<const Engine::FormatArg> args) const {
    // Without arguments the text is not formatted, so its braces stay as they are.
    if (args.empty())
        return GetString(key);

    const std::string format = TextOf(key);
    std::string text;
    // The arguments are kept visible behind the key: "score" with 5 and 3 gives "@score,5,3,".
    if (format.empty()) {
        text = '@' + std::string(key) + ',';
        for (const Engine::FormatArg& arg : args)
            text += arg.ToString() + ',';
        return text;
    }
    try {
        Engine::AppendFormat(text, _currentCultureInfo, format, args);
    } catch (const Engine::FormatError& error) {
        DebugLog::LogErrorFormat("LocalizeManager::GetString : {0}", error.what());
    }
    return text;
}
