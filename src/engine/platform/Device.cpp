/*
 * Checks whether text can be handed out as an absolute URI, and formats UUIDs from two calls to
 * the device's seed source, 128 bits in all.
 */
#include "engine/platform/Device.h"

#include "engine/core/Bytes.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {

bool IsAbsoluteUri(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 == text.size())
        return false;
    const std::string_view scheme = text.substr(0, colon);
    const std::string_view rest = text.substr(colon + 1);

    const auto inScheme = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    if (!std::isalpha(static_cast<unsigned char>(text.front())) || !std::ranges::all_of(scheme, inScheme) ||
        std::ranges::any_of(rest, [](unsigned char c) { return std::iscntrl(c); }))
        return false;
    if (scheme != "http" && scheme != "https")
        return true;
    const std::string_view host = rest.starts_with("//") ? rest.substr(2, rest.find_first_of("/?#", 2) - 2) : "";
    return !host.empty() && host.find(' ') == std::string_view::npos;
}

std::string Device::NewUuid() {
    const std::array bits{NewSeed(), NewSeed()};
    return FormatUuid({reinterpret_cast<const char*>(bits.data()), sizeof bits});
}

} // namespace Engine
