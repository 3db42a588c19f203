#pragma once

#include "engine/async/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    // Only http and https.
    std::string Url;
    // With a body it is a POST, without one a GET.
    std::optional<std::string> Body;
    // Sent in this order. Nothing is added but Host and Content-Length.
    HttpHeaders Headers;
    // For the whole transfer. At 0 it may take any time, but fails after 30 s without progress.
    double TimeoutSeconds = 0;
    int RedirectLimit = 0;
    // A longer answer fails as TooLarge, and no more of it is read than this.
    std::int64_t BodyLimit = std::int64_t{512} << 20;
};

enum class HttpResult {
    Success,
    ConnectionError, // No whole answer: offline, refused, timed out, cut short.
    ProtocolError,   // An answer with a status of 400 or more, or a redirect that was not followed.
    Cancelled,
    TooLarge // An answer longer than the request's limit.
};

struct HttpResponse {
    HttpResult Result = HttpResult::ConnectionError;
    // 0 when there was no answer.
    int Status = 0;
    // Empty on success.
    std::string Error;
    HttpHeaders Headers;
    // As it was sent: a gzip stream stays one.
    std::string Body;

    bool Ok() const { return Result == HttpResult::Success; }
    // The name in any case. Repeated headers are joined by commas.
    std::optional<std::string> Header(std::string_view name) const;
    // Each of the repeated headers, in order. A header that may hold commas itself, such as Set-Cookie, needs this.
    std::vector<std::string> HeaderValues(std::string_view name) const;
};

// A request under way. It goes on when its handle is dropped.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool IsDone() const = 0;
    virtual int64_t BytesReceived() const = 0;
    // Once the server has said.
    virtual std::optional<int64_t> BytesExpected() const = 0;

    // Completes in the I/O phase of a frame, never by an exception.
    virtual Task<HttpResponse> Completion() = 0;
    // Blocks until the transfer is done, without the frame loop and without running anybody's continuation.
    virtual const HttpResponse& Wait() = 0;
    virtual void Cancel() = 0;
};

// Concurrent transfers, for the main thread. Certificates are verified and no cookies are kept.
class Http {
public:
    Http();
    ~Http();

    // Cancelling ends the transfer with HttpResult::Cancelled.
    std::shared_ptr<HttpTransfer> Start(HttpRequest request, const CancellationToken& cancellation = {});
    Task<HttpResponse> Send(HttpRequest request, CancellationToken cancellation = {});

    // While offline every transfer fails, those under way too.
    void SetOffline(bool offline);
    bool IsOffline() const;

    // The frame loop's side: moves the transfers on, and completes the finished ones in the order they were started.
    void Poll();
    // Blocks until no transfer is under way or the time is up, and says whether none is.
    bool WaitUntilIdle(double seconds);

private:
    class Transfer;
    struct Multi;

    std::unique_ptr<Multi> _multi;
};

} // namespace Engine
