/*
 * Carries a load from its downloads through Finish to Succeed or Fail. Ending sets the status and
 * leaves the listeners alone; a separate call of Announce tells them.
 */
#include "engine/content/LoadOperation.h"

namespace Engine {

void LoadOperation::Advance(bool block) {
    if (_status != LoadStatus::Pending || !Finish)
        return;
    bool downloaded = true;
    for (const auto& download : Downloads) {
        if (block)
            download->Wait();
        // `&=` does not stop at the first unfinished download, so those after it are polled too.
        downloaded &= download->Poll();
        if (!download->Error().empty())
            return Fail(download->Error());
    }
    if (!downloaded || IsHeld)
        return;
    try {
        // Emptied before it runs: a step that ends the load later must not be taken twice.
        std::exchange(Finish, nullptr)(*this);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void LoadOperation::Succeed(std::shared_ptr<Asset> result) {
    _status = LoadStatus::Succeeded;
    if (!_released)
        _result = std::move(result);
}

void LoadOperation::Fail(std::string_view reason) {
    _status = LoadStatus::Failed;
    _error = fmt::format("[Content] \"{}\" was not loaded: {}", Key, reason);
    Log::Write({FailureLevel, _error});
}

bool LoadOperation::Announce() {
    // Pending gives false. The first call after the end goes on to emit; later ones just give
    // true.
    if (_status == LoadStatus::Pending || std::exchange(_announced, true))
        return _announced;
    const LoadHandle handle(shared_from_this());
    _completed.Emit(handle);
    _completed.Clear();
    return true;
}

} // namespace Engine
