#pragma once

#include "engine/core/Format.h"
#include "engine/core/Signal.h"
#include "engine/platform/Language.h"
#include "kit/common/Singleton.h"

// Basic texts load at launch, Bundle texts after the content download.
BOOST_DEFINE_ENUM_CLASS(LocalizeTableCategory, Basic, Bundle)

// Chooses the language and answers texts by key. A key without a text reads "@key". Main thread only.
class LocalizeManager final : public Mox::Common::Singleton<LocalizeManager> {
public:
    static constexpr std::string_view LocalSaveLanguageKey = "LanguageType";
    static constexpr Engine::Language DefaultLanguage = Engine::Language::English;

    std::string GetString(std::string_view key) const;
    // Fills the text's placeholders. A faulty format is logged, and gives the text up to the fault.
    std::string GetString(std::string_view key, std::span<const Engine::FormatArg> args) const;

    template <std::convertible_to<Engine::FormatArg>... Args>
    std::string GetString(std::string_view key, const Args&... args) const {
        return GetString(key, std::span<const Engine::FormatArg>(std::initializer_list<Engine::FormatArg>{args...}));
    }

    Engine::Language CurrentLanguage() const { return _currentLanguage; }
    const Engine::Culture& CurrentCultureInfo() const { return _currentCultureInfo; }
    // Both loads have run, whatever came of them.
    bool IsLoaded() const { return _basicLoaded && _bundleLoaded; }

    void LoadBasicData();
    void LoadBundleData();
    void Reload();
    // Does nothing for a language that is not supported or has no texts. The choice is saved.
    void ChangeLanguage(Engine::Language targetLanguage);

    void AddChangeLanguageListener(const Engine::Object& owner, std::function<void()> listener) {
        OnChangeLanguage.Connect(owner, std::move(listener));
    }
    void RemoveChangeLanguageListener(const Engine::Object& owner) { OnChangeLanguage.Disconnect(owner); }
    void ClearChangeLanguageListener() { OnChangeLanguage.Clear(); }

private:
    friend Singleton;
    LocalizeManager();

    void UseLanguage(Engine::Language language);

    Engine::Signal<> OnChangeLanguage;
    Engine::Culture _currentCultureInfo;
    Engine::Language _currentLanguage = DefaultLanguage;
    bool _basicLoaded = false;
    bool _bundleLoaded = false;
};
