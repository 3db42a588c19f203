#pragma once

#include "engine/core/OrderedMap.h"
#include "game/data/tables/Enums.h"
#include "game/network/ActionInfo.h"
#include "kit/backend/VantelVersionRouting.h"
#include "kit/common/Prefs.h"
#include "kit/common/SingletonMono.h"

namespace Network {

// The game's one way to the back end. Its failures are results; nothing here throws because of the network.
class VantelServiceManager final : public Mox::Common::SingletonMono<VantelServiceManager> {
public:
    ENGINE_OBJECT(VantelServiceManager);

    // For an Engine::Object. It is held weakly, and may leave while it is being told.
    class IConnectionStateChanged {
    public:
        virtual ~IConnectionStateChanged() = default;
        virtual void OnChanged(bool isOnline) = 0;
    };

    // Login never yields UpdateBlock.
    enum class eLoginResult { Success, NotInitialized, NetworkNotReachable, UpdateBlock, SyncError };

    static bool IsOnline();
    static std::string GetAndroidAdvertiserId();

    // Of the last routing that succeeded.
    const std::optional<Ostrel::ServerInfoResponse>& ServerInfo() const { return _serverInfo; }
    // The build number, until another has been set.
    std::string BundleVersion();
    // That of the content in use. A reconnection then leaves it.
    void SetBundleVersion(std::string bundleVersion);

    void Initialize();
    Engine::Task<> GetVersionRouting();
    Engine::Task<eLoginResult> Login();
    // Routes and logs in as soon as there is a network, and again every half minute until that works.
    void TryConnectSever();

    // Told of changes once a second, from the first Login on.
    void AddConnectStateChangedListener(Engine::Ref<IConnectionStateChanged> listener);
    void RemoveConnectStateChangedListener(Engine::Ref<IConnectionStateChanged> listener);

    void SendTermsAgreement(int termsVersion);
    void SendCheckTutorial(bool isPlay, bool isTutorial);

    // In ActionLogs.cpp.
    void SendActionLog(CatetoryType catetoryType, ActionType actionType, const ActionInfo& actionInfo = {});
    // Each step is sent once for each install, and only in its own part of the game.
    void SendFunnelLog(ActionType actionType);
    void SendStageFunnelLog(int stageIndex, bool isEnter);
    void SendItemActionLog(int stageIndex, ITEMTYPE itemType, bool isAds, ActionType actionType,
                           ItemUseType itemUseType);

    // In Ranking.cpp. True when a fresh board has been stored.
    Engine::Task<bool> GetRankList();
    // `onComplete` runs only when the back end took the score. The season's best score is kept on the device until the
    // back end takes it, online or off, and sent again every half minute while the link is up, also after a restart.
    // The task ends after the first try.
    Engine::Task<> UpdateUserRank(Engine::OrderedMap<RANK_SCORE_TYPE, int> stageScore,
                                  Engine::OrderedMap<ITEMTYPE, int> itemUseCounts, std::function<void()> onComplete);

    void SendAdPlacement(std::string adPlacementKey);
    Engine::Task<> SendUserSync();

private:
    static constexpr float UpdateIntervalSec = 1;
    static constexpr std::string_view VantelZoneSelectorName = "VantelZoneSelector";

    void OnFrame() override;
    void TellObservers();
    Engine::Task<> ConnectServer();
    void SendFunnelLogOnce(ActionType actionType);
    // In Ranking.cpp.
    Engine::Task<> SendUnsentRank();
    void ForgetLateRank();

    Mox::Util::PrefsString _bundleVersion{"BundleVersion", ""};
    std::optional<Ostrel::ServerInfoResponse> _serverInfo;
    bool _isBundleVersionInUse = false;
    bool _checkConnection = false;
    // What the observers were last told.
    bool _isOnline = false;
    float _elpasedTIme = 0;
    std::vector<Engine::Ref<IConnectionStateChanged>> _connectionStateChangedObservers;
    // Of the scores that wait for the back end.
    std::vector<std::function<void()>> _onRankTaken;
    bool _isSendingRank = false;
    // Unscaled.
    double _rankRetryTime = 0;
};

}
