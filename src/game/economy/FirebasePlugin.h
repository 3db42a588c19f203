#pragma once

#include "kit/common/SingletonMono.h"

namespace Plugins {

// Starts the crash reporter.
class FirebasePlugin final : public Mox::Common::SingletonMono<FirebasePlugin> {
public:
    Engine::Task<> InitializeAsync() { return {}; }
};

}
