#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

#include <glm/vec2.hpp>

struct AppsFlyerSettings {
    ENGINE_RECORD(AppsFlyerSettings);

    std::string DevKey;
    std::string AppId;
    bool IsDebug = false;
};

// Links, and what the outside services need to know of this application.
class GameSystemSettings final : public Engine::Asset {
public:
    ENGINE_OBJECT(GameSystemSettings);

    static constexpr std::string_view SettingsPath = "Resources/";
    static constexpr std::string_view SettingsAssetName = "GameSystemSettings";
    static constexpr std::string_view SettingsExtension = ".asset";

    // Never empty: without the built-in resource it is an object of defaults.
    static Engine::Ref<GameSystemSettings> Instance();
    static Engine::Ref<GameSystemSettings> NullableInstance();

    static std::string FullPath();
    static std::string AssetFullPath() { return "Assets/" + FullPath(); }
    static std::string ResourcesPath() { return std::string(SettingsAssetName); }

    // A link that is written as a path is a page of the server that this run talks to.
    void OnLoaded() override;

    std::string PolicyUrl;
    float OpenUrlDelaySec = 0;
    std::string TermsUrl;
    std::string PrivacyPolicyUrl;
    std::string CCPAUrl;
    std::string GDPRUrl;
    std::string FAQUrl;
    ::AppsFlyerSettings AppsFlyerSettings;
    glm::vec2 ReferenceResolution{0};
    glm::vec2 BannerAdSizePx{0};
    // The store's details page, which takes the identifier as its query key "id".
    std::string StorePageUrl;
    std::string ApplicationIdentifier;

private:
    static void Forget();

    static inline std::shared_ptr<GameSystemSettings> _instance;
};
