#include "game/app/states/AppState_Patch.h"

#include "engine/async/Wait.h"
#include "engine/content/Package.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Platform.h"
#include "game/app/states/AppState_Login.h"
#include "game/app/title/UIStoragespaceNotice.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/network/VantelModels.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/assets/AssetService.h"
#include "kit/common/AppConfig.h"
#include "kit/common/OpenUrl.h"
#include "kit/ui/UIManager.h"

#include <fmt/format.h>

using Network::VantelServiceManager;
using Ostrel::AssetService;

namespace {

const std::optional<Ostrel::ServerInfoResponse>& ServerInfo() {
    return VantelServiceManager::Instance()->ServerInfo();
}

const Network::VantelConfig& ServerConfig() {
    static const Network::VantelConfig none;
    const auto config = Ostrel::VantelSystemBase::GetConfig<Network::VantelConfig>();
    return config ? *config : none;
}

// The address comes from the server, and the system's opener would also run a file or another program's scheme.
void OpenUpdatePage(const std::string& url) {
    const std::string scheme = Engine::Utf8::ToLower(url.substr(0, url.find("://")));
    if (Engine::IsAbsoluteUri(url) && (scheme == "http" || scheme == "https" || scheme == "market"))
        OpenUrl::OpenWithoutDelay(url).Forget();
    else
        Engine::Log::Warning("The update address is neither a web page nor a store page: {}", url);
}

void RememberCatalog(const std::string& downloadUrl) {
    Engine::Preferences& preferences = Engine::Service<Engine::Platform>().PlainPreferences();
    preferences.Set(AppState_Patch::UPDATED_CATALOG_URL, downloadUrl);
    preferences.Save();
}

}

std::string AppState_Patch::CatalogName() {
    return fmt::format("catalog_{}.json", AppConfig::AppVersion());
}

void AppState_Patch::OnExit() {
    AppState_Base::OnExit();
    AssetService::OnDownloadRetry.Remove(this);
}

void AppState_Patch::RegisterTasks() {
    AddTask(&AppState_Patch::AppUpdateCheck);
    AddTask(&AppState_Patch::Patch);
    AddTask(&AppState_Patch::EnsureWholeContent);
    AddTask(&AppState_Patch::SetBundleVersion);
}

void AppState_Patch::MoveToSuccessState() {
    SetNext(New<AppState_Login>());
}

Engine::Task<> AppState_Patch::AppUpdateCheck() {
    while (IsTaskValid() && ServerInfo() && ServerInfo()->need_update_client) {
        // A box that does not open throws here, which keeps the gate shut.
        co_await UIPopupHelper::GetMessageBox_Ok()
            ->SetTitleLocalizeKey("appupdate_popup_title")
            .SetMessageLocalizeKey("appupdate_popup_desc")
            .SetOkButtonLocalizeKey("appupdate_popup_button_update")
            .SetCloseButton(false)
            .SetOnOk([url = ServerConfig().Update_Url_Android().Value()] { OpenUpdatePage(url); })
            .GetResultAsync();
    }
}

Engine::Task<> AppState_Patch::Patch() {
    AssetService::OnDownloadRetry.Remove(this);
    AssetService::OnDownloadRetry.Add(this, [this, alive = weak_from_this()](const std::string& /*bundleName*/) {
        if (!alive.expired())
            OnDownloadRetry();
        return Engine::Task<>();
    });

    if (!Downloadable())
        co_return;
    const std::string downloadUrl = GetDownloadURL();
    if (downloadUrl == GetRemoteCatalogPath() ||
        !co_await AssetService::UpdateNewRemoteCatalogAsync(downloadUrl, CatalogName()))
        co_return;

    try {
        co_await Download(downloadUrl);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The content download failed: {}", error.what());
        if (IsCurrent()) {
            AssetService::GameScopeReset();
            OnDownloadRetry();
        }
    }
}

// After a retry this waits on in the state that was left, while the next stay goes ahead without a download.
Engine::Task<> AppState_Patch::Download(std::string downloadUrl) {
    const Ostrel::DownloadHandlePtr handle = AssetService::GetAllAssetDownloadHandle();
    if (handle->IsDone()) {
        RememberCatalog(downloadUrl);
        co_return;
    }

    const std::int64_t totalSize = handle->TotalSize();
    co_await Engine::NextFrame();
    // Room that could not be read is not taken for no room: the download itself fails if there is none.
    if (const auto room = AssetService::DiskSpace::FreeSpece(); room && totalSize >= *room) {
        co_await QuitForLackOfRoom(totalSize);
        co_return;
    }

    handle->StartDownloadAsync();
    co_await Engine::WaitUntil([handle] { return handle->IsStart() && handle->IsDone(); });
    RememberCatalog(downloadUrl);
    co_await Engine::NextFrame();
}

// With a catalog whose bundles cannot be had, the lobby would open without its tables or pictures.
Engine::Task<> AppState_Patch::EnsureWholeContent() {
    // Or a bundle that fails in every frame would start another stay each time, and hold the title for good.
    AssetService::OnDownloadRetry.Remove(this);

    const std::string remotePath = GetRemoteCatalogPath();
    // A handle made now holds only the bundles that are not in the cache. Waiting here for the downloader's retries
    // would hold the title for as long as the server stays away.
    if (remotePath.empty() || AssetService::GetAllAssetDownloadHandle()->IsDone())
        co_return;

    Engine::Log::Warning("The new content is incomplete, so this run uses the built-in content");
    co_await AssetService::LoadLocalCatalog(Engine::BuiltInCatalogName);
    _usesBuiltInContent = true;
    // The download goes on, for the next start.
    AssetService::RedirectionRemotePath(remotePath);
}

Engine::Task<> AppState_Patch::QuitForLackOfRoom(std::int64_t downloadSize) {
    // The notice's own template or pictures may be among what does not fit.
    co_await AssetService::LoadLocalCatalog(Engine::BuiltInCatalogName);
    const auto notice = UIManagerExtension::AddWithOpenData<UIStoragespaceNotice>(
        OutgamePrefabPath::Instance()->UIStoragespaceNotice,
        UIStoragespaceNotice::OpenData{downloadSize, AssetService::DiskSpace::FreeSpece().value_or(0)},
        Mox::UI::eUILayer::SYSTEM);
    co_await Engine::NextFrame();
    if (notice)
        co_await notice->Await();
    Engine::Service<Engine::Platform>().RequestQuit();
    CancelTasks();
}

void AppState_Patch::OnDownloadRetry() {
    if (!IsCurrent())
        return;
    AllowChangeToSelf = true;
    SetNextWithCancel(New<AppState_Patch>());
}

// The version of the content in use: the built-in content is of the build's own.
void AppState_Patch::SetBundleVersion() {
    if (_usesBuiltInContent)
        VantelServiceManager::Instance()->SetBundleVersion(AppConfig::BuildNumber());
    else if (ServerInfo())
        VantelServiceManager::Instance()->SetBundleVersion(ServerInfo()->bundle_version);
}

std::string AppState_Patch::GetDownloadURL() {
    return fmt::format("{}/{}/{}/{}/{}.{}/AssetBundles", ServerConfig().Bundle_url().Value(), AppConfig::GameCode(),
                       Engine::EnumName(AppConfig::BuildType()), AppConfig::BuildTarget(), AppConfig::AppVersion(),
                       ServerInfo()->bundle_version);
}

std::string AppState_Patch::GetRemoteCatalogPath() {
    return AssetService::GetRemotePath();
}

bool AppState_Patch::Downloadable() {
    return ServerInfo() && VantelServiceManager::IsOnline();
}
