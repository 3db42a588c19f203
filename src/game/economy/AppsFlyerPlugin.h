#pragma once

#include "kit/common/SingletonMono.h"

namespace Plugins {

// The game's attribution events. Until the SDK has been started there is no id, and events are dropped.
class AppsFlyerPlugin final : public Mox::Common::SingletonMono<AppsFlyerPlugin> {
public:
    std::string GetID() const { return {}; }
    Engine::Task<> InitializeAsync() { return {}; }
    void Login() {}
    void StartPlayTime() {}
};

}
