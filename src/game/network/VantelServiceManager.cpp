/*
 * Starts the back-end service, logs the player in, reconnects and watches the link. Initialize has
 * to come first, since Login and the requests sent here give up while VantelService is not
 * running. ConnectServer repeats the routing and Login until there is a user index. Login also
 * switches on the work of OnFrame, which sends waiting scores again and tells the listeners when
 * the link changes.
 */
#include "game/network/VantelServiceManager.h"

#include "engine/app/Application.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "engine/core/Describe.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/AppsFlyerPlugin.h"
#include "game/network/GameRequests.h"
#include "game/network/VantelModels.h"
#include "kit/backend/AccountRequests.h"
#include "kit/backend/Device.h"
#include "kit/backend/VantelPreferences.h"
#include "kit/backend/VantelService.h"
#include "kit/common/AppConfig.h"

ENGINE_DESCRIBE(Network::VantelServiceManager, Engine::Component) {}

namespace Network {

using Ostrel::VantelAccountBase;
using Ostrel::VantelService;

namespace {

constexpr std::string_view DefaultGameCode = "zqk";
constexpr float SettleSeconds = 1;
constexpr float ReconnectSeconds = 30;

std::string OrDefault(std::string text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : std::move(text);
}

}

bool VantelServiceManager::IsOnline() {
    return Ostrel::Device::IsReachable();
}

std::string VantelServiceManager::GetAndroidAdvertiserId() {
    try {
        return Engine::Service<Engine::Platform>().GetDevice().AdvertisingId();
    } catch (const std::exception&) {
        // A device that can't give the id yields an empty text, which Login then stores like any
        // other.
        return {};
    }
}

std::string VantelServiceManager::BundleVersion() {
    // The first call stores the build number, so later calls read the stored text. This doesn't
    // mark the version as in use; only SetBundleVersion does.
    if (_bundleVersion.Value().empty())
        _bundleVersion.SetValue(AppConfig::BuildNumber());
    return _bundleVersion.Value();
}

void VantelServiceManager::SetBundleVersion(std::string bundleVersion) {
    _isBundleVersionInUse = true;
    // This has to come before the move below, which gives the parameter's text away.
    _bundleVersion.SetValue(bundleVersion);
    VantelService::SetBundleVersion(std::move(bundleVersion));
}

void VantelServiceManager::Initialize() {
    // Keeps OnFrame idle until a Login sets it again.
    _checkConnection = false;
    VantelService::Initialize();

    Ostrel::VantelInitInfo info{.GameCode = OrDefault(AppConfig::GameCode(), DefaultGameCode),
                                .Version = OrDefault(AppConfig::AppVersion(), Engine::Application::Version),
                                .BundleVersion = BundleVersion()};
    // Without the resource the service still starts, with the zone info left at its default.
    if (const auto zones =
            Engine::Content::Get().LoadBuiltIn<Ostrel::VantelZoneSelector>(std::string(VantelZoneSelectorName)))
        info.VantelZoneInfo = zones->GetVantelZoneInfo(AppConfig::ZoneType());
    else
        Engine::Log::Error("[VantelServiceManager] The resource {} is missing", VantelZoneSelectorName);

    const auto system = std::make_shared<VantelSystem>(std::make_shared<VantelConfig>());
    VantelService::Start(
        std::make_shared<VantelApiHandler>(std::move(info), system, std::make_shared<VantelAccount>()));
}

Engine::Task<> VantelServiceManager::GetVersionRouting() {
    if (!IsOnline()) {
        // OnFrame compares the link with this, so a network that comes back counts as a change.
        _isOnline = false;
        co_return;
    }
    if (!VantelService::Running())
        co_return;
    // Only a success replaces _serverInfo; after a failure the info of the last good routing
    // stays.
    const Ostrel::VersionRoutingOutcome routing = co_await VantelService::VersionRouting(true);
    if (routing.Result == Ostrel::VERSION_ROUTING_RESULT::SUCCESS)
        _serverInfo = routing.Info;
}

Engine::Task<VantelServiceManager::eLoginResult> VantelServiceManager::Login() {
    ClientInfoManager& player = ClientInfoManager::Instance();
    // Runs before any early return, so even a login that fails leaves the player with default
    // info.
    if (player.UserInfo().DeviceId().empty())
        player.SetDefaultInfo();
    if (!VantelService::Running())
        co_return eLoginResult::NotInitialized;
    // Set before the network test, so a login that fails offline still starts the watch that
    // notices when the link returns.
    _checkConnection = true;
    if (!IsOnline())
        co_return eLoginResult::NetworkNotReachable;

    // May be null; the id is then stored as an empty text and the plugin's own login is left out.
    const auto attribution = Plugins::AppsFlyerPlugin::Instance();
    Ostrel::VantelPreferences::AdvertisingID.Set(GetAndroidAdvertiserId());
    Ostrel::VantelPreferences::AppsflyerID.Set(attribution ? attribution->GetID() : "");

    // The queue logs in before it sends this.
    const auto sync = co_await VantelService::Resolve<Ostrel::Sync>()->Request(VantelSystem::ConfigRevision());
    // A user index of 0 means that there is no user, so a reply without an error still fails here
    // if the login behind it gave none.
    if (sync->IsErrorOrBlock() || VantelAccountBase::UserIdx() == 0)
        co_return eLoginResult::SyncError;

    player.UserInfo().SetUserIdx(VantelAccountBase::UserIdx());
    SendActionLog(CatetoryType::LOGIN, ActionType::ENTER);
    if (attribution)
        attribution->Login();
    co_return eLoginResult::Success;
}

void VantelServiceManager::TryConnectSever() {
    ConnectServer().Forget();
}

Engine::Task<> VantelServiceManager::ConnectServer() {
    while (true) {
        co_await Engine::WaitUntil(IsOnline);
        // A failed routing leaves older info in place, so the version used next may come from an
        // earlier round. It goes straight to VantelService, because this class's SetBundleVersion
        // would also store it and mark it as in use, and later rounds would then skip it.
        co_await GetVersionRouting();
        // A reconnection keeps the version that the patch named for the content in use, maybe the built-in one's.
        if (_serverInfo && !_isBundleVersionInUse)
            VantelService::SetBundleVersion(_serverInfo->bundle_version);
        // The result is dropped, as the user index decides below whether the round worked. A
        // failed round costs both delays, 1 + 30 seconds, before the network is awaited again.
        co_await Login();
        co_await Engine::Delay(SettleSeconds);
        if (VantelAccountBase::UserIdx() != 0)
            break;
        co_await Engine::Delay(ReconnectSeconds);
    }
    SendActionLog(CatetoryType::LOGIN, ActionType::RECONNECT);
}

void VantelServiceManager::AddConnectStateChangedListener(Engine::Ref<IConnectionStateChanged> listener) {
    // A listener that is added twice is still told once, and one removal is enough.
    if (std::ranges::count(_connectionStateChangedObservers, listener) == 0)
        _connectionStateChangedObservers.push_back(listener);
}

void VantelServiceManager::RemoveConnectStateChangedListener(Engine::Ref<IConnectionStateChanged> listener) {
    std::erase(_connectionStateChangedObservers, listener);
}

void VantelServiceManager::OnFrame() {
    if (!_checkConnection)
        return;
    // Scores are handled before the one-second throttle below, so this part runs on each frame.
    // While a send is under way, neither call is made.
    if (!_isSendingRank)
        ForgetLateRank();
    if (!_isSendingRank && Engine::Time::UnscaledNow() >= _rankRetryTime && IsOnline() && VantelService::Running() &&
        ClientInfoManager::Instance().RankInfo().UnsentRankToSend())
        SendUnsentRank().Forget();
    // With frames of 0.4 seconds the sum goes 0.4, 0.8, 1.2, and the third frame checks the link.
    // The sum then restarts at 0, so the extra 0.2 is dropped.
    _elpasedTIme += Engine::Time::Delta();
    if (_elpasedTIme < UpdateIntervalSec)
        return;
    _elpasedTIme = 0;
    // The exchange stores the new state and yields the old one. As _isOnline starts as false, the
    // first check with a network tells the listeners.
    if (std::exchange(_isOnline, IsOnline()) != IsOnline())
        TellObservers();
}

void VantelServiceManager::TellObservers() {
    // Drops the listeners that have gone since the last round.
    RemoveConnectStateChangedListener(nullptr);
    // Walks a copy, because a listener may add or remove others while it is told. The count below
    // skips one that was removed during this round; one that was added waits for the next change.
    for (const auto& observer : std::vector(_connectionStateChangedObservers)) {
        if (observer && std::ranges::count(_connectionStateChangedObservers, observer) != 0)
            Engine::Guarded([&] { observer->OnChanged(_isOnline); });
    }
}

void VantelServiceManager::SendTermsAgreement(int termsVersion) {
    VantelService::SendTermsAgreement(termsVersion);
}

void VantelServiceManager::SendCheckTutorial(bool isPlay, bool isTutorial) {
    VantelService::SendUpdatePlayState(isPlay, isTutorial);
}

void VantelServiceManager::SendAdPlacement(std::string adPlacementKey) {
    // While the service is not running the key is dropped, not queued.
    if (VantelService::Running())
        VantelService::Resolve<AdPlacement>()->Request(std::move(adPlacementKey)).Forget();
}

Engine::Task<> VantelServiceManager::SendUserSync() {
    // The save data is built only when it can be sent; otherwise the task ends without a word to
    // the caller.
    if (IsOnline() && VantelService::Running())
        co_await VantelService::Resolve<SaveClientDB>()->Request(SaveData::Create());
}

}
