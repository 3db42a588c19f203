/*
 * This handler sits between the service, which calls its On methods, and the shared system and
 * account models that receive what replies bring. Its behaviour is adapted by assigning the three
 * callbacks or by overriding virtual methods such as OnRequestSync. A single disposable group
 * holds the sync timer, so clearing it is all that is needed to stop the sync.
 */
#pragma once

#include "kit/backend/IApiService.h"
#include "kit/backend/VantelAccountBase.h"
#include "kit/backend/VantelRuntimeSetting.h"
#include "kit/backend/VantelSystemBase.h"

namespace Ostrel {

// Decides on retries, applies every envelope, keeps the token, and syncs periodically while requests succeed.
class DefaultApiHandler : public IApiHandler {
public:
    // Neither pointer may be null: the accessors and the reply handling dereference them without a
    // test.
    DefaultApiHandler(Ostrel::VantelInitInfo initInfo, std::shared_ptr<VantelSystemBase> system,
                      std::shared_ptr<VantelAccountBase> account);

    VantelSystemBase& VantelSystem() const override { return *_system; }
    VantelAccountBase& VantelAccount() const override { return *_account; }
    const Ostrel::VantelInitInfo& VantelInitInfo() const override { return _initInfo; }

    void OnStart(IApiService& apiService) override;
    void OnStop() override;
    Engine::Task<> OnRequest(Record) override { return {}; }
    Engine::Task<> OnSend(Record apiRequest) override;
    Engine::Task<NetworkErrorHandlingType> OnError(Record apiRequest, std::int64_t responseCode, bool networkError,
                                                   bool httpError, std::string error) override;
    Engine::Task<> OnResponse(Record apiRequest) override;
    void OnCancel(Record) override {}

    // Setting the block also cancels what is waiting in the queue.
    virtual void OnLogout();
    // At most once a frame.
    void RequestSync();

    // For records without a handler of their own.
    DefaultApiRequest::Callback DefaultErrorHandler;
    // This callback and the next are started without being awaited, so a slow one does not delay
    // the reply.
    std::function<Engine::Task<>(Maintenance)> DefaultMaintenanceHandler;
    std::function<Engine::Task<>(UserBlock)> DefaultUserBlockHandler;

protected:
    // Runs at each tick of the timer. An override that does not call RequestSync suppresses the
    // periodic sync while the timer goes on.
    virtual void OnRequestSync(std::int64_t /*count*/) { RequestSync(); }

private:
    void ApplyPushedState(const DefaultApiRequest& record);
    void ProcessApiRequest(const DefaultApiRequest& record);
    void SubscribeForSync();
    void UnsubscribeForSync() { _disposablesForSync.Clear(); }

    Ostrel::VantelInitInfo _initInfo;
    std::shared_ptr<VantelSystemBase> _system;
    std::shared_ptr<VantelAccountBase> _account;
    Engine::Ref<IApiService> _apiService;
    // A count of 0 means that no sync timer is running, which ProcessApiRequest tests before it
    // subscribes.
    Engine::DisposableGroup _disposablesForSync;
    std::int64_t _requestSyncFrame = 0;
};

}
