#include "kit/assets/BundleDownload.h"

#include "engine/async/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace Ostrel {

std::optional<std::int64_t> DiskSpace::FreeSpece() {
    return Engine::Service<Engine::Platform>().GetDataFolder().FreeBytes();
}

void DownloadRetryHooks::Remove(const void* owner) {
    std::erase_if(_hooks, [owner](const auto& entry) { return entry.first == owner; });
}

Engine::Task<> DownloadRetryHooks::operator()(std::string bundleName) const {
    const auto hooks = _hooks;
    for (const auto& [owner, hook] : hooks) {
        try {
            co_await hook(bundleName);
        } catch (const Engine::CancelledError&) {
            continue;
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
        }
    }
}

} // namespace Ostrel
