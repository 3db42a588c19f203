#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/DateTime.h"
#include "engine/core/TypeOf.h"
#include "engine/platform/Http.h"

#include <charconv>
#include <map>
#include <string>
#include <string_view>

namespace Ostrel {

namespace HttpHelper {

bool IsHeaderValue(std::string_view text);
// Replaces an earlier header of that name, in its place.
void SetRequestHeader(Engine::HttpHeaders& headers, std::string name, std::string value);
void SetRequestHeaderNoCache(Engine::HttpRequest& request);
// No redirect is followed, and nothing is sent that the request does not declare.
void SetRequestDeclaredOnly(Engine::HttpRequest& request);
// Addresses and header values come from the server, so an unsafe one fails here as a connection error. An answer
// longer than VantelRuntimeSetting::LargestAnswerSize fails as too large.
Engine::Task<Engine::HttpResponse> SendWebRequestWithoutException(Engine::HttpRequest request,
                                                                  Engine::CancellationToken cancellation = {});
// A body is gzip when its first two bytes say so, whatever the headers claim. Throws on a damaged one, and on one that
// inflates beyond the largest answer.
std::string BodyText(const Engine::HttpResponse& response);

}

namespace PathHelper {

// A part that begins with "/" replaces everything before it.
std::string Combine(std::string_view path1, std::string_view path2, std::string_view path3 = {});
bool ValidatePath(std::string_view path);

}

// Unzipping throws on a damaged stream, and on one that would grow beyond the limit.
namespace ZipHelper {

std::string Zip(std::string_view bytes);
std::string Unzip(std::string_view bytes, std::size_t sizeLimit = Engine::LargestGunzip);
std::string ZipToBase64(std::string_view text);
std::string UnzipFromBase64(std::string_view base64);

}

namespace UriQueryHelper {

// Decodes no escapes.
std::map<std::string, std::string> ParseQueryParameters(std::string_view url);

}

class UriQueryBuilder {
public:
    explicit UriQueryBuilder(std::string uri) : _uri(std::move(uri)) {}

    UriQueryBuilder& AppendQueryParameter(std::string key, std::string value);
    // Skips entries with an empty key or value, and escapes only spaces.
    std::string Build() const;
    std::string ToString() const { return Build(); }

private:
    std::string _uri;
    std::vector<std::pair<std::string, std::string>> _parameters;
};

namespace DateTimeHelper {

std::string ToIso8601UtcString(Engine::DateTime utc);

}

// A value's name in any letter case, or any decimal number.
template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && stop == text.data() + text.size())
        return static_cast<E>(number);
    return Engine::EnumFromName<E>(text, true);
}

// From the secure generator, even in a seeded run: a server tells guests and log lines apart by these.
std::string NewGuid();

}
