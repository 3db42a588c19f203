#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class HttpTransfer;

// One GET, whose body is handed on once it is whole. It needs no frame loop, and stops when dropped.
class Download {
public:
    // `receive` throws to refuse the body. Without a time-out it waits as long as bytes keep coming.
    Download(std::string url, std::int64_t sizeLimit, std::function<void(const std::string&)> receive,
             double timeoutSeconds = 0);
    ~Download();

    // Says whether it is done.
    bool Poll();
    void Wait();

    bool IsDone() const { return !_transfer; }
    std::int64_t BytesReceived() const;
    // Names the URL. Empty unless it has failed.
    const std::string& Error() const { return _error; }

private:
    void Fail(std::string_view reason);

    std::string _url;
    std::int64_t _sizeLimit;
    std::function<void(const std::string&)> _receive;
    std::shared_ptr<HttpTransfer> _transfer;
    std::int64_t _bytesKept = 0;
    std::string _error;
};

} // namespace Engine
