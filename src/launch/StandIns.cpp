#include "engine/platform/Platform.h"
#include "launch/Launch.h"

namespace Launch {

void InstallStandIns(const Options& options) {
    if (options.Offline)
        Engine::Service<Engine::Platform>().SetReachability(Engine::Reachability::None);
}

} // namespace Launch
