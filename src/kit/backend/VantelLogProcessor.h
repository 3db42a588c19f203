#pragma once

#include "engine/async/Task.h"
#include "kit/backend/ActionLogFile.h"

namespace Ostrel {

class BulkClientLogConfig;
class VantelLogProcessor;
struct ActionLogRecord;

// Runs a processor's saves and its uploads, each in a loop of its own that waits in scaled time between cycles. The
// loops keep the processor alive until they are stopped.
class VantelLogProcessorExecutor {
public:
    explicit VantelLogProcessorExecutor(VantelLogProcessor& logProcessor) : _logProcessor(logProcessor) {}

    void Start(const BulkClientLogConfig& config);
    void Stop() { _cancellation.Cancel(); }
    bool IsStopped() const { return _cancellation.IsCancelled(); }

private:
    VantelLogProcessor& _logProcessor;
    Engine::CancellationSource _cancellation;
};

// Saves action logs to a file and uploads them in batches. A line leaves the file only once the back end has accepted
// it. Workers get copies of the settings and touch nothing but the file. It must be owned by a shared_ptr.
class VantelLogProcessor final : public Engine::Object {
public:
    explicit VantelLogProcessor(std::string logFilePath);
    ~VantelLogProcessor() override;

    // Starts both loops. A pause saves at once.
    void Initialize();
    void Stop();
    void EnqueueLog(const ActionLogRecord& log);
    Engine::Task<> SaveLogsAsync();
    Engine::Task<> SendAndDeleteLogsAsync();

private:
    Engine::Task<bool> CanUpload() const;
    void SaveNow();
    std::size_t MaxLines() const;

    ActionLogFile _file;
    std::shared_ptr<const BulkClientLogConfig> _bulkClientLogConfig;
    VantelLogProcessorExecutor _executor{*this};
    Engine::Connection _applicationPause;
};

}
