/*
 * Runs an HTTP GET from the constructor on and hands the body over in one piece. `_transfer`
 * doubles as the state: it is set while the request runs, and Wait empties it. Poll ends through
 * Wait, so both share one ending.
 */
#include "engine/content/Download.h"

#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"

namespace Engine {

namespace {
constexpr int RedirectLimit = 5;
}

Download::Download(std::string url, std::int64_t sizeLimit, std::function<void(const std::string&)> receive,
                   double timeoutSeconds)
    : _url(std::move(url)), _sizeLimit(sizeLimit), _receive(std::move(receive)),
      _transfer(Service<Platform>().GetHttp().Start(
          {.Url = _url, .TimeoutSeconds = timeoutSeconds, .RedirectLimit = RedirectLimit, .BodyLimit = sizeLimit})) {}

Download::~Download() {
    if (_transfer)
        _transfer->Cancel();
}

bool Download::Poll() {
    if (_transfer && _transfer->IsDone())
        Wait();
    return IsDone();
}

void Download::Wait() {
    // Taking the transfer out first makes a second call return at once, so `_receive` runs at most
    // once.
    const auto transfer = std::exchange(_transfer, nullptr);
    if (!transfer)
        return;
    const HttpResponse& response = transfer->Wait();
    if (!response.Ok())
        return Fail(response.Error);
    try {
        _receive(response.Body);
        _bytesKept = std::ssize(response.Body);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

std::int64_t Download::BytesReceived() const {
    // After a failure or a refused body this drops to 0.
    return _transfer ? std::min(_transfer->BytesReceived(), _sizeLimit) : _bytesKept;
}

void Download::Fail(std::string_view reason) {
    _error = fmt::format("{} was not downloaded: {}", _url, reason);
}

} // namespace Engine
