#pragma once

#include "engine/async/Task.h"
#include "kit/backend/ActionLogFile.h"

namespace Ostrel {

class BulkClientLogConfig;
struct ActionLogRecord;

// Saves action logs to a file and uploads them in batches. A line leaves the file only once the back end has accepted
// it. Workers get copies of the settings and touch nothing but the file. It must be owned by a shared_ptr.
class VantelLogProcessor final : public Engine::Object {
public:
    explicit VantelLogProcessor(std::string logFilePath);
    ~VantelLogProcessor() override;

    // Starts both loops, which count scaled time. A pause saves at once.
    void Initialize();
    void Stop();
    void EnqueueLog(const ActionLogRecord& log);

private:
    using Job = Engine::Task<> (VantelLogProcessor::*)();

    Engine::Task<> RunEvery(Job job, std::function<double()> intervalSeconds);
    Engine::Task<> SaveLogsAsync();
    Engine::Task<> SendAndDeleteLogsAsync();
    Engine::Task<bool> CanUpload() const;
    void SaveNow();
    std::size_t MaxLines() const;

    ActionLogFile _file;
    std::shared_ptr<const BulkClientLogConfig> _bulkClientLogConfig;
    Engine::CancellationSource _cancellation;
    Engine::Connection _applicationPause;
};

}
