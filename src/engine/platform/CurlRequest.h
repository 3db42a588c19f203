#pragma once

#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <array>
#include <memory>
#include <optional>

namespace Engine {

// One request as a curl handle, and the answer as it arrives.
class CurlRequest {
public:
    // Throws std::invalid_argument for a request that cannot be sent safely.
    explicit CurlRequest(const HttpRequest& request);
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    CURL* Handle() const { return _handle.get(); }
    int64_t BytesReceived() const { return static_cast<int64_t>(_body.size()); }
    std::optional<int64_t> BytesExpected() const;
    HttpResponse TakeResponse(CURLcode outcome);

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }
    void SetHeaders(const HttpHeaders& headers);
    static size_t OnBody(char* bytes, size_t, size_t count, void* self);

    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::array<char, CURL_ERROR_SIZE> _error{};
    std::string _body;
    std::int64_t _bodyLimit;
    bool _isTooLarge = false;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace Engine
