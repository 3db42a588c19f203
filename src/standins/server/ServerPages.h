#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Standins {

// The HTML of "terms", "privacy", "gdpr", "ccpa", "policy", "faq" or "store".
std::optional<std::string> FindServerPage(std::string_view name);

}
