#pragma once

#include "game/app/AppState_Base.h"

// Holds an outdated client at the title, and downloads the content version that the back end names.
class AppState_Patch final : public AppState_Base {
public:
    using AppState_Base::AppState_Base;

    std::string_view Name() const override { return "AppState_Patch"; }
    std::string_view LoadingTextLocalizeKey() const override { return "intro_patch"; }

    // The preference that names the last catalog whose bundles were all downloaded.
    static constexpr std::string_view UPDATED_CATALOG_URL = "UPDATED_CATALOG_URL";
    static std::string CatalogName();

    void OnExit() override;

private:
    void RegisterTasks() override;
    void MoveToSuccessState() override;

    Engine::Task<> AppUpdateCheck();
    Engine::Task<> Patch();
    Engine::Task<> EnsureWholeContent();
    void SetBundleVersion();

    Engine::Task<> Download(std::string downloadUrl);
    Engine::Task<> QuitForLackOfRoom(std::int64_t downloadSize);
    void OnDownloadRetry();
    static std::string GetDownloadURL();
    static std::string GetRemoteCatalogPath();
    static bool Downloadable();

    bool _usesBuiltInContent = false;
};
