/*
 * Takes action logs as JSON lines, saves them to a file and sends them on from there. Initialize
 * starts two independent loops, one for SaveLogsAsync and one for SendAndDeleteLogsAsync, and
 * saves on a pause as well. An upload cycle reads lines from the head of the file, checks that
 * sending is possible, sends the usable records and then removes the lines it read. Stop makes a
 * last save and cancels the loops.
 */
#include "kit/backend/VantelLogProcessor.h"

#include "engine/async/ThreadPool.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Platform.h"
#include "kit/backend/Device.h"
#include "kit/backend/LogRequests.h"
#include "kit/backend/VantelPreferences.h"
#include "kit/backend/VantelService.h"
#include "kit/backend/VantelSystemBase.h"

namespace Ostrel {

namespace {

struct Batch {
    // Every line as it was read, the bad ones included, because RemoveFirst is given this list.
    std::vector<std::string> Lines;
    // Without the lines that are too long or unreadable, which are removed unsent.
    std::vector<ActionLogRecord> Records;
};

std::size_t AtLeastZero(int value) {
    // A negative setting would turn into a huge unsigned count; here -1 gives 0.
    return static_cast<std::size_t>(std::max(value, 0));
}

Batch ReadBatch(const ActionLogFile& file, std::size_t count, std::size_t maxLineLength) {
    Batch batch{.Lines = file.ReadFirst(count)};
    for (const std::string& line : batch.Lines) {
        // The length is tested first, so an overlong line is not parsed.
        if (Engine::Utf8::Utf16Length(line) > maxLineLength || !JsonHelper::IsValidJson(line))
            continue;
        // Valid JSON can still fail to convert to a record. One such line must not cost the rest
        // of the batch.
        try {
            batch.Records.push_back(JsonHelper::ToObject<ActionLogRecord>(line));
        } catch (const Engine::JsonError&) {
            continue;
        }
    }
    return batch;
}

// The interval belongs to the processor's configuration, and is read afresh in every cycle.
Engine::Task<> RunEvery(std::shared_ptr<VantelLogProcessor> processor, Engine::Task<> (VantelLogProcessor::*job)(),
                        const Engine::ReactiveProperty<double>* intervalSeconds, Engine::CancellationToken token) {
    // A full disk fails every cycle, and is reported once.
    bool isFailing = false;
    while (!token.IsCancelled()) {
        try {
            co_await std::invoke(job, processor);
            isFailing = false;
        } catch (const std::exception& error) {
            // Three failures in a row give one warning. A success in between clears the flag, so
            // the next failure is reported again.
            if (!std::exchange(isFailing, true))
                Engine::Log::Warning("[VantelLogProcessor] {}", error.what());
        }
        co_await Engine::Delay(static_cast<float>(intervalSeconds->Value()), token);
    }
}

}

void VantelLogProcessorExecutor::Start(const BulkClientLogConfig& config) {
    const auto processor = Engine::Hold(_logProcessor);
    const Engine::CancellationToken token = _cancellation.Token();
    // The loops keep the address of a property inside the configuration, which must therefore
    // outlive them. It does, as they hold the processor and the processor shares ownership of it.
    RunEvery(processor, &VantelLogProcessor::SaveLogsAsync, &config.SaveLogIntervalSecs(), token).Forget();
    RunEvery(processor, &VantelLogProcessor::SendAndDeleteLogsAsync, &config.SendIntervalSecs(), token).Forget();
}

VantelLogProcessor::VantelLogProcessor(std::string logFilePath)
    : _file(Engine::Service<Engine::Platform>().GetDataFolder(), std::move(logFilePath)),
      _bulkClientLogConfig(VantelSystemBase::BulkClientLogConfig()) {}

VantelLogProcessor::~VantelLogProcessor() {
    // Catches lines queued since the last save, also when Stop was not called.
    SaveNow();
}

void VantelLogProcessor::Initialize() {
    _applicationPause = Engine::Service<Engine::Platform>().PauseChanged.Connect([this](bool isPaused) {
        if (isPaused)
            SaveNow();
    });
    _executor.Start(*_bulkClientLogConfig);
}

void VantelLogProcessor::Stop() {
    _applicationPause.Disconnect();
    SaveNow();
    _executor.Stop();
}

void VantelLogProcessor::EnqueueLog(const ActionLogRecord& log) {
    _file.Enqueue(JsonHelper::ToJson(log));
}

Engine::Task<> VantelLogProcessor::SaveLogsAsync() {
    if (!_file.HasUnsavedLines())
        return {};
    return Engine::RunOnThreadPool([this, maxLines = MaxLines()] { _file.Save(maxLines); });
}

Engine::Task<> VantelLogProcessor::SendAndDeleteLogsAsync() {
    // This loop does not make the first try at version routing. Once there has been one, CanUpload
    // may try again.
    if (VantelVersionRouting::VersionRoutingTryCount() == 0)
        co_return;
    const std::size_t count = AtLeastZero(_bulkClientLogConfig->SendLogCount().Value());
    const std::size_t maxLineLength = _bulkClientLogConfig->MaxLineLength();
    Batch batch = co_await Engine::RunOnThreadPool([&] { return ReadBatch(_file, count, maxLineLength); });
    // CanUpload comes second, so an empty file starts no routing request.
    if (batch.Lines.empty() || !co_await CanUpload())
        co_return;

    // If 2 of 10 lines are bad, 8 records are sent and all 10 lines removed. With no usable record
    // the upload is skipped but the removal is not, or the bad lines would be read again in each
    // cycle.
    if (!batch.Records.empty()) {
        const auto upload = co_await VantelService::Resolve<ClientActionLogs>()->Request(std::move(batch.Records));
        if (!upload->IsAccepted())
            co_return;
    }
    // Once stopped, the file may belong to another processor.
    if (!_executor.IsStopped())
        co_await Engine::RunOnThreadPool([&] { _file.RemoveFirst(batch.Lines); });
}

Engine::Task<bool> VantelLogProcessor::CanUpload() const {
    if (!Device::IsReachable())
        co_return false;
    if (!VantelVersionRouting::HasAtLeastOneSuccess()) {
        const VersionRoutingOutcome routing = co_await VantelVersionRouting::VersionRouting(false);
        if (routing.Result != VERSION_ROUTING_RESULT::SUCCESS)
            co_return false;
    }
    // The index is the stored one, so it can come from a login in an earlier run.
    co_return VantelService::Running() && VantelPreferences::LastLoggedInUserIdx.Get() != 0;
}

// Saves in the calling thread, so the destructor, a pause and Stop have no task to wait for.
void VantelLogProcessor::SaveNow() {
    Engine::Guarded([this] { _file.Save(MaxLines()); });
}

std::size_t VantelLogProcessor::MaxLines() const {
    return AtLeastZero(_bulkClientLogConfig->LogMaxCount().Value());
}

}
