#pragma once

#include "engine/content/Download.h"
#include "engine/content/LoadHandle.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"

#include <vector>

namespace Engine {

// What stands behind a LoadHandle: some downloads, then one step that uses them.
class LoadOperation : public std::enable_shared_from_this<LoadOperation> {
public:
    // Ends the load with Succeed, now or later, or by throwing.
    using Step = std::function<void(LoadOperation&)>;

    LoadOperation(std::string key, int priority) : Key(std::move(key)), Priority(priority) {}

    // Takes the step once the downloads are done.
    void Advance(bool block);
    void Succeed(std::shared_ptr<Asset> result = nullptr);
    void Fail(std::string_view reason);
    // Tells the listeners if the load is done, and says whether it is.
    bool Announce();

    const std::string Key;
    const int Priority;
    std::vector<std::shared_ptr<Download>> Downloads;
    std::int64_t DownloadSize = 0;
    Step Finish;
    // Keeps the step waiting.
    bool IsHeld = false;
    LogLevel FailureLevel = LogLevel::Error;

private:
    friend class LoadHandle;

    LoadStatus _status = LoadStatus::Pending;
    std::string _error;
    std::shared_ptr<Asset> _result;
    bool _released = false;
    bool _announced = false;
    Signal<const LoadHandle&> _completed;
};

} // namespace Engine
