#pragma once

#include "engine/async/Task.h"
#include "game/economy/StoreProductInfo.h"
#include "kit/common/Singleton.h"

// The game's store. Without a purchase service it fails to start, and has no products.
class StoreManager final : public Mox::Common::Singleton<StoreManager> {
public:
    enum class InitState { None, Processing, Success, Failed };

    InitState CurrentInitState() const { return _currentInitState; }
    bool IsInitialized() const { return _currentInitState == InitState::Success; }
    Engine::Task<> InitAsync(float /*timeout*/) {
        _currentInitState = InitState::Failed;
        return {};
    }

    Engine::Task<> ProcessRestorePurchase(bool /*useDisabler*/) { return {}; }
    StoreProductList GetStoreProductInfos(StoreProductType /*targetProductType*/) const { return {}; }

private:
    friend Singleton;
    StoreManager() = default;

    InitState _currentInitState = InitState::None;
};
