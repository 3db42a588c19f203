/*
 * Device details are forwarded from the engine's platform service, with the variants changing only
 * what differs for them. Current hands out the AndroidDevice service, so its callers get the
 * system id from GetUniqueDeviceId.
 */
#include "kit/backend/Device.h"

#include "engine/async/Runtime.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <algorithm>

namespace Ostrel {

namespace {

Engine::Device& PlatformDevice() {
    return Engine::Service<Engine::Platform>().GetDevice();
}

}

std::string Device::IDevice::Id() const {
    return PlatformDevice().Id();
}

std::string Device::IDevice::Model() const {
    return PlatformDevice().Model();
}

Engine::Task<std::string> Device::IDevice::GetUniqueDeviceId() const {
    // The id arrives a frame later here, while the Android variant does not wait.
    co_await Engine::NextFrame();
    co_return PlatformDevice().Id();
}

Engine::Task<std::string> Device::AndroidDevice::GetUniqueDeviceId() const {
    const std::string androidId = PlatformDevice().SystemId();
    Engine::Log::Info("# GetUniqueDeviceId androidId : {}", androidId);
    Engine::Log::Info("# GetUniqueDeviceId deviceId : {}", Id());
    co_return androidId;
}

void Device::AndroidDevice::Vibrate(std::span<const std::int64_t> pattern) const {
    PlatformDevice().Vibrate(pattern);
}

void Device::AndroidDevice::CancelVibration() const {
    PlatformDevice().CancelVibration();
}

std::string Device::AppleDevice::Model() const {
    std::string model = IDevice::Model();
    // Turns a model such as "iPhone14,2" into "iPhone14_2".
    std::ranges::replace(model, ',', '_');
    return model;
}

bool Device::IsReachable() {
    // Any kind of connection counts, and nothing is said about whether a server answers.
    return Engine::Service<Engine::Platform>().GetReachability() != Engine::Reachability::None;
}

const Device::IDevice& Device::Current() {
    return Engine::Service<AndroidDevice>();
}

}
