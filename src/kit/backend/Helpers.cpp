#include "kit/backend/Helpers.h"

#include "engine/async/Runtime.h"
#include "engine/core/Bytes.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Platform.h"
#include "kit/backend/VantelRuntimeSetting.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ostrel {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

void SetPair(Pairs& pairs, std::string key, std::string value) {
    const auto found = std::ranges::find(pairs, key, &Pairs::value_type::first);
    if (found == pairs.end())
        pairs.emplace_back(std::move(key), std::move(value));
    else
        found->second = std::move(value);
}

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' && c != '\t'; });
}

}

bool HttpHelper::IsHeaderValue(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

void HttpHelper::SetRequestHeader(Engine::HttpHeaders& headers, std::string name, std::string value) {
    SetPair(headers, std::move(name), std::move(value));
}

void HttpHelper::SetRequestHeaderNoCache(Engine::HttpRequest& request) {
    SetRequestHeader(request.Headers, "Cache-Control", "max-age=0, no-cache, no-store");
    SetRequestHeader(request.Headers, "Pragma", "no-cache");
}

void HttpHelper::SetRequestDeclaredOnly(Engine::HttpRequest& request) {
    request.RedirectLimit = 0;
}

Engine::Task<Engine::HttpResponse> HttpHelper::SendWebRequestWithoutException(Engine::HttpRequest request,
                                                                              Engine::CancellationToken cancellation) {
    request.BodyLimit = std::min(request.BodyLimit, VantelRuntimeSetting::LargestAnswerSize);
    return Engine::Service<Engine::Platform>().GetHttp().Send(std::move(request), std::move(cancellation));
}

std::string HttpHelper::BodyText(const Engine::HttpResponse& response) {
    return response.Body.starts_with("\x1f\x8b")
               ? ZipHelper::Unzip(response.Body, VantelRuntimeSetting::LargestAnswerSize)
               : response.Body;
}

std::string PathHelper::Combine(std::string_view path1, std::string_view path2, std::string_view path3) {
    std::string path;
    for (const std::string_view part : {path1, path2, path3}) {
        if (part.starts_with('/'))
            path.clear();
        else if (!part.empty() && !path.empty() && !path.ends_with('/'))
            path += '/';
        path += part;
        std::ranges::replace(path, '\\', '/');
    }
    return path;
}

bool PathHelper::ValidatePath(std::string_view path) {
    const auto last = path.find_last_of("./\\");
    return !HasControlCharacter(path) && last != std::string_view::npos && path[last] == '.' && last + 1 < path.size();
}

std::string ZipHelper::Zip(std::string_view bytes) {
    return Engine::Gzip(bytes);
}

std::string ZipHelper::Unzip(std::string_view bytes, std::size_t sizeLimit) {
    auto inflated = Engine::Gunzip(bytes, sizeLimit);
    if (!inflated)
        throw std::runtime_error("The gzip stream is damaged or too large");
    return std::move(*inflated);
}

std::string ZipHelper::ZipToBase64(std::string_view text) {
    return Engine::ToBase64(Zip(text));
}

std::string ZipHelper::UnzipFromBase64(std::string_view base64) {
    return Unzip(Engine::FromBase64(base64).value_or(""));
}

std::map<std::string, std::string> UriQueryHelper::ParseQueryParameters(std::string_view url) {
    std::map<std::string, std::string> parameters;
    url = url.substr(0, url.find('#'));
    const auto query = url.find('?');
    if (query == std::string_view::npos)
        return parameters;
    for (const std::string& parameter : Engine::Utf8::Split(url.substr(query + 1), '&')) {
        const auto parts = Engine::Utf8::Split(parameter, '=');
        if (parts.size() > 1)
            parameters[parts[0]] = parts[1];
    }
    return parameters;
}

UriQueryBuilder& UriQueryBuilder::AppendQueryParameter(std::string key, std::string value) {
    SetPair(_parameters, std::move(key), std::move(value));
    return *this;
}

std::string UriQueryBuilder::Build() const {
    std::string uri = _uri;
    char separator = '?';
    for (const auto& [key, value] : _parameters) {
        if (!key.empty() && !value.empty())
            uri += fmt::format("{}{}={}", std::exchange(separator, '&'), key, value);
    }
    for (auto space = uri.find(' '); space != std::string::npos; space = uri.find(' ', space))
        uri.replace(space, 1, "%20");
    return uri;
}

std::string DateTimeHelper::ToIso8601UtcString(Engine::DateTime utc) {
    return utc.ToIso8601Utc();
}

std::string NewGuid() {
    return Engine::FormatUuid(Engine::SecureRandomBytes(16));
}

}
