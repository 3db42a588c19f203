/*
 * Forwards questions and requests to the shared LoadOperation, whose private state it reads as a
 * friend. A handle without an operation answers as a load that is done and has failed.
 */
#include "engine/content/LoadHandle.h"

#include "engine/content/LoadOperation.h"

namespace Engine {

bool LoadHandle::IsValid() const {
    return _operation && !_operation->_released;
}

LoadStatus LoadHandle::Status() const {
    return _operation ? _operation->_status : LoadStatus::Failed;
}

std::string LoadHandle::Error() const {
    return _operation ? _operation->_error : std::string();
}

std::shared_ptr<Asset> LoadHandle::Result() const {
    return _operation ? _operation->_result : nullptr;
}

float LoadHandle::PercentComplete() const {
    // An empty handle is done and returns here, so `_operation` is not null below.
    if (IsDone())
        return 1.0f;
    const auto size = static_cast<float>(_operation->DownloadSize);
    return size > 0 ? static_cast<float>(DownloadedBytes()) / size : 0.0f;
}

std::int64_t LoadHandle::DownloadedBytes() const {
    std::int64_t bytes = 0;
    if (_operation) {
        for (const auto& download : _operation->Downloads)
            bytes += download->BytesReceived();
    }
    return bytes;
}

void LoadHandle::OnCompleted(std::function<void(const LoadHandle&)> callback) const {
    // A load that has ended but is not announced yet still queues the callback, for Announce to
    // run.
    if (!_operation || _operation->_announced)
        callback(*this);
    else
        _operation->_completed.Connect(std::move(callback)).Detach();
}

Task<> LoadHandle::Completion() const {
    const CompletionSource<> source;
    OnCompleted([source](const LoadHandle&) { source.Complete(); });
    return source.GetTask();
}

void LoadHandle::Wait() const {
    if (_operation)
        _operation->Advance(true);
}

void LoadHandle::Activate() const {
    if (_operation)
        _operation->IsHeld = false;
}

void LoadHandle::Release() const {
    if (!_operation)
        return;
    // The flag makes a later Succeed drop its asset, so releasing a pending load holds nothing for
    // any copy.
    _operation->_released = true;
    _operation->_result.reset();
}

} // namespace Engine
