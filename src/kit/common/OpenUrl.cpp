/*
 * Opens links through the device, with one hidden component, made by the first SetDelay and kept
 * across scenes, to time the gap between them. Open and OpenWithTimer pass through that gap, while
 * OpenWithoutDelay goes straight to the device.
 */
#include "kit/common/OpenUrl.h"

#include "engine/async/Wait.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"

void OpenUrl::SetDelay(float delaySec) {
    if (!_openUrl) {
        Engine::Node& host = Engine::Node::Create();
        host.KeepAcrossScenes();
        _openUrl = host.Add<OpenUrl>();
    }
    // A wait already under way keeps the delay it started with.
    _openUrl->_delaySec = delaySec;
}

bool OpenUrl::IsDelayWaiting() {
    // No component counts as waiting, so the code after this check can use it without a null test.
    return !_openUrl || _openUrl->_isWaiting;
}

bool OpenUrl::CanOpen(std::string_view url) {
    return Engine::IsAbsoluteUri(url);
}

bool OpenUrl::Open(std::string_view url) {
    if (!CanOpen(url))
        return false;
    OpenWithTimer(url);
    return true;
}

bool OpenUrl::OpenWithTimer(std::string_view url) {
    if (IsDelayWaiting())
        return false;
    _openUrl->StartWaitForDelay();
    // The task gets its own string, because it can outlive the caller's view.
    OpenWithoutDelay(std::string(url)).Forget();
    return true;
}

void OpenUrl::SetOnFailure(std::function<void(const std::string& url)> onFailure) {
    _onFailure = std::move(onFailure);
}

Engine::Task<> OpenUrl::OpenWithoutDelay(std::string url) {
    if (co_await Engine::Service<Engine::Platform>().GetDevice().OpenUrl(url))
        co_return;
    Engine::Log::Info("[OpenUrl] The system did not open {}", url);
    if (_onFailure)
        _onFailure(url);
}

void OpenUrl::StartWaitForDelay() {
    StartRoutine(WaitForDelay());
}

Engine::Routine OpenUrl::WaitForDelay() {
    _isWaiting = true;
    co_await Engine::Delay(_delaySec);
    _isWaiting = false;
}
