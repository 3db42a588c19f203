/*
 * Runs HTTP transfers on one curl multi handle, without threads of its own: they move on only
 * while Poll, WaitUntilIdle or a transfer's Wait is running. Ending a transfer and delivering its
 * completion are separate steps. Any of those calls may end one and store its response, but only
 * Poll completes the task, and then drops the transfer from the shared list. Simulated faults and
 * offline mode enter by the same route as real failures.
 */
#include "engine/platform/Http.h"

#include "engine/async/Runtime.h"
#include "engine/platform/CurlRequest.h"
#include "engine/platform/SimulatedFaults.h"

#include <algorithm>
#include <chrono>

namespace Engine {

struct Http::Multi {
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        Handle = curl_multi_init();
    }
    ~Multi() {
        curl_multi_cleanup(Handle);
        curl_global_cleanup();
    }

    // Waits up to that long for something to happen, then moves every transfer on.
    void Advance(std::chrono::milliseconds patience);
    bool IsIdle() const;

    CURLM* Handle = nullptr;
    // In the order they were started, until their completion has been delivered.
    std::vector<std::shared_ptr<Transfer>> Transfers;
    bool Offline = false;
};

class Http::Transfer final : public HttpTransfer {
public:
    Transfer(Multi& multi, const HttpRequest& request) : _multi(multi) {
        try {
            // A rejected request throws out of emplace and leaves _request empty, so the transfer
            // is born done, with the default ConnectionError, and is delivered by Poll like the
            // others.
            curl_multi_add_handle(multi.Handle, _request.emplace(request).Handle());
        } catch (const std::invalid_argument& error) {
            _response.Error = error.what();
        }
    }

    // An engaged _request is what marks a transfer as under way; there is no separate flag.
    bool IsDone() const override { return !_request; }
    int64_t BytesReceived() const override { return _request ? _request->BytesReceived() : _received; }
    std::optional<int64_t> BytesExpected() const override { return _request ? _request->BytesExpected() : _expected; }
    Task<HttpResponse> Completion() override { return _completion.GetTask(); }

    void Cancel() override {
        // Clearing the lag lets the next Poll deliver it. If the transfer was already done, its
        // earlier response stands.
        LagFrames = 0;
        End({.Result = HttpResult::Cancelled, .Error = "Cancelled"});
    }

    const HttpResponse& Wait() override {
        while (!IsDone())
            _multi.Advance(std::chrono::milliseconds(100));
        return _response;
    }

    void GoOffline() { End({.Result = HttpResult::ConnectionError, .Error = "The network is unreachable"}); }
    void LoseAnswer() { _losesAnswer = true; }
    void CancelOn(const CancellationToken& token) {
        _onCancel = token.OnCancel([this] { Cancel(); });
    }

    // Called on every transfer for each finished handle; the comparison picks out the owner.
    void OnFinished(const CURL* handle, CURLcode outcome) {
        if (!_request || _request->Handle() != handle)
            return;
        // The exchange really took place, but the caller sees a connection error in place of the
        // answer.
        if (_losesAnswer)
            return GoOffline();
        // Saved before End destroys the request, because the byte counts are read from these
        // copies afterwards.
        _received = _request->BytesReceived();
        _expected = _request->BytesExpected();
        End(_request->TakeResponse(outcome));
    }

    bool IsDue() const { return IsDone() && LagFrames == 0; }
    void Deliver() const { _completion.Complete(_response); }

    int LagFrames = 0;

private:
    void End(HttpResponse response) {
        if (IsDone())
            return;
        _response = std::move(response);
        // The handle has to leave the multi before the request that owns it is destroyed.
        curl_multi_remove_handle(_multi.Handle, _request->Handle());
        _request.reset();
    }

    // Used only while the transfer is under way, which it never is once the client has gone.
    Multi& _multi;
    std::optional<CurlRequest> _request;
    HttpResponse _response;
    int64_t _received = 0;
    std::optional<int64_t> _expected;
    CompletionSource<HttpResponse> _completion;
    Connection _onCancel;
    bool _losesAnswer = false;
};

void Http::Multi::Advance(std::chrono::milliseconds patience) {
    int count = 0;
    curl_multi_poll(Handle, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    curl_multi_perform(Handle, &count);
    while (const CURLMsg* message = curl_multi_info_read(Handle, &count)) {
        // Ending the transfer frees the message.
        const CURLMsg finished = *message;
        for (const auto& transfer : Transfers)
            transfer->OnFinished(finished.easy_handle, finished.data.result);
    }
}

bool Http::Multi::IsIdle() const {
    return std::ranges::all_of(Transfers, &Transfer::IsDone);
}

Http::Http() : _multi(std::make_unique<Multi>()) {}

// Handles given out by Start may outlive the client. Cancelling here detaches each request while
// the multi still exists, so they never touch it later; their tasks are not completed.
Http::~Http() {
    for (const auto& transfer : _multi->Transfers)
        transfer->Cancel();
}

std::shared_ptr<HttpTransfer> Http::Start(HttpRequest request, const CancellationToken& cancellation) {
    const auto& transfer = _multi->Transfers.emplace_back(std::make_shared<Transfer>(*_multi, request));
    transfer->CancelOn(cancellation);
    SimulatedFaults* faults = FindService<SimulatedFaults>();
    transfer->LagFrames = faults ? faults->LagFrames : 0;
    // The order matters to the fault counts: an offline start consumes no fault, and an answer
    // fault is drawn only if the request itself did not fail.
    if (_multi->Offline || (faults && faults->Requests.NextFails()))
        transfer->GoOffline();
    else if (faults && faults->Answers.NextFails())
        transfer->LoseAnswer();
    return transfer;
}

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken cancellation) {
    return Start(std::move(request), cancellation)->Completion();
}

void Http::SetOffline(bool offline) {
    _multi->Offline = offline;
    if (offline)
        for (const auto& transfer : _multi->Transfers)
            transfer->GoOffline();
}

bool Http::IsOffline() const {
    return _multi->Offline;
}

void Http::Poll() {
    // With no time allowed, this advances once without blocking, or not at all when everything is
    // done.
    WaitUntilIdle(0);
    // Continuations start and end other transfers, so the list is settled first.
    std::vector<std::shared_ptr<Transfer>> finished;
    std::ranges::copy_if(_multi->Transfers, std::back_inserter(finished), &Transfer::IsDue);
    std::erase_if(_multi->Transfers, [](const auto& transfer) { return transfer->IsDue(); });
    // Counts down whether or not the transfer is done. With a lag of 2, the first two polls bring
    // it to 0 and the third is the earliest to deliver.
    for (const auto& transfer : _multi->Transfers)
        transfer->LagFrames -= transfer->LagFrames > 0;
    for (const auto& transfer : finished)
        transfer->Deliver();
}

bool Http::WaitUntilIdle(double seconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(seconds);
    while (!_multi->IsIdle()) {
        // Rounded up, since a remainder of 0.4 ms cut to 0 would spin until the deadline.
        _multi->Advance(std::max(ceil<milliseconds>(deadline - steady_clock::now()), 0ms));
        if (steady_clock::now() >= deadline)
            break;
    }
    return _multi->IsIdle();
}

} // namespace Engine
