/*
 * Turns an HttpRequest into a configured curl handle, and curl's outcome into an HttpResponse. The
 * constructor sets the options, OnBody gathers the body while the transfer runs, and TakeResponse
 * reads the result afterwards. curl keeps pointers to this object, its error buffer and its header
 * list, so the object must stay in place until the transfer is over.
 */
#include "engine/platform/CurlRequest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Engine {
namespace {

using namespace std::string_view_literals;

constexpr long StallSeconds = 30;
constexpr long ReadSize = 256L << 10;

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK)
        throw std::invalid_argument("Malformed URL");
    const std::string host = text;
    curl_free(text);
    return SameName(host, "localhost") || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

} // namespace

// Repeated headers are joined in order, so "a" and "b" give "a,b". A missing header gives nullopt,
// which differs from an empty value.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    std::optional<std::string> joined;
    for (const std::string& value : HeaderValues(name))
        joined = joined ? *joined + ',' + value : value;
    return joined;
}

std::vector<std::string> HttpResponse::HeaderValues(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : Headers)
        if (SameName(key, name))
            values.push_back(value);
    return values;
}

CurlRequest::CurlRequest(const HttpRequest& request) : _bodyLimit(std::max<std::int64_t>(request.BodyLimit, 0)) {
    if (IsLoopback(request.Url))
        Set(CURLOPT_PROXY, "");
    Set(CURLOPT_URL, request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, long{request.RedirectLimit > 0});
    Set(CURLOPT_MAXREDIRS, long{request.RedirectLimit});
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_BUFFERSIZE, ReadSize);
    Set(CURLOPT_ERRORBUFFER, _error.data());
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    // Refuses an answer that says beforehand that it is too long.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_bodyLimit));
    SetHeaders(request.Headers);

    if (request.TimeoutSeconds > 0) {
        // To curl, 0 means no time limit. A timeout of 0.0001 seconds is 0.1 ms and would be cut
        // to 0, so it is raised to 1.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(request.TimeoutSeconds * 1000, 1.0, 1e9)));
    } else {
        // Without a total limit, a long download may go on as long as bytes arrive; only a slow
        // connect or a stall of 30 seconds ends it.
        Set(CURLOPT_CONNECTTIMEOUT, StallSeconds);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, StallSeconds);
    }
    if (request.Body) {
        // The size must come first: curl copies the body in the next call and would otherwise
        // measure it up to the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body->size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.Body->data());
    }
}

void CurlRequest::SetHeaders(const HttpHeaders& headers) {
    const auto add = [this](const std::string& line) {
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    for (const auto& [name, value] : headers) {
        // A line break in a name or value would end the header early and start another one.
        if (name.empty() || name.find_first_of(":; \r\n\0"sv) != std::string::npos ||
            value.find_first_of("\r\n\0"sv) != std::string::npos)
            throw std::invalid_argument("Malformed header");
        // To curl "Name;" is an empty header, and "Name:" is one to leave out.
        add(value.empty() ? name + ';' : fmt::format("{}: {}", name, value));
    }
    // curl can add these by itself, so those that the caller did not give are switched off.
    for (const std::string_view automatic : {"Accept", "Content-Type", "Expect"})
        if (std::ranges::none_of(headers, [&](const auto& header) { return SameName(header.first, automatic); }))
            add(fmt::format("{}:", automatic));
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

// Also catches answers that declared no length. With a limit of 100 and 90 bytes held, a piece of
// 20 is refused whole. Returning less than count makes curl abort the transfer, and the flag tells
// TakeResponse why.
size_t CurlRequest::OnBody(char* bytes, size_t, size_t count, void* self) {
    auto& request = *static_cast<CurlRequest*>(self);
    if (std::ssize(request._body) + static_cast<std::int64_t>(count) > request._bodyLimit) {
        request._isTooLarge = true;
        return 0;
    }
    request._body.append(bytes, count);
    return count;
}

std::optional<int64_t> CurlRequest::BytesExpected() const {
    curl_off_t length = -1;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length < 0 ? std::nullopt : std::optional<int64_t>(length);
}

// Call it once, after the transfer, as it moves the body out. The size check comes first because
// an abort by OnBody reaches here as a plain write error.
HttpResponse CurlRequest::TakeResponse(CURLcode outcome) {
    constexpr int LastRequest = -1;
    HttpResponse response;
    if (_isTooLarge || outcome == CURLE_FILESIZE_EXCEEDED) {
        response.Result = HttpResult::TooLarge;
        response.Error = fmt::format("The answer is larger than {} bytes", _bodyLimit);
        return response;
    }
    if (outcome != CURLE_OK) {
        // The buffer holds curl's detailed message; when it is empty, the general text for the
        // code serves.
        response.Error = _error.front() ? _error.data() : curl_easy_strerror(outcome);
        return response;
    }

    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    response.Result = status >= 200 && status < 300 ? HttpResult::Success : HttpResult::ProtocolError;
    if (!response.Ok())
        response.Error = fmt::format("HTTP {}", status);
    // After redirects, only the headers of the last answer are taken.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(Handle(), CURLH_HEADER, LastRequest, header));)
        response.Headers.emplace_back(header->name, header->value);
    response.Body = std::move(_body);
    return response;
}

} // namespace Engine
