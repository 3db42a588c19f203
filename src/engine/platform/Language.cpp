/*
 * Maps text to a language by trying the enumeration's names first, then the code in front of a
 * locale's first separator. Codes that need a choice or an alias are settled before the table.
 */
#include "engine/platform/Language.h"

#include <boost/describe/enum_from_string.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace Engine {

Language ParseLanguage(std::string_view text) {
    if (Language named{}; boost::describe::enum_from_string(std::string(text).c_str(), named))
        return named;

    // "pt_BR.UTF-8" gives "pt", found at position 28, which is Portuguese.
    const std::string_view code = text.substr(0, text.find_first_of("_-.@"));
    if (code == "zh") {
        // Searches the whole text, with case, so "zh_TW" and "zh-Hant" are traditional and plain
        // "zh" is simplified.
        const bool traditional = std::ranges::any_of(std::array{"TW", "HK", "MO", "Hant"}, [&](const char* region) {
            return text.find(region) != std::string_view::npos;
        });
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    if (code == "nb" || code == "nn")
        return Language::Norwegian;
    if (code == "sr" || code == "hr" || code == "bs")
        return Language::SerboCroatian;
    // Hindi lies beyond the table's run of values, so it cannot be looked up there.
    if (code == "hi")
        return Language::Hindi;

    // In the order of the enumeration.
    constexpr std::array codes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
                               "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
                               "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
    const auto found = std::ranges::find(codes, code);
    return found == codes.end() ? Language::Unknown : static_cast<Language>(found - codes.begin());
}

} // namespace Engine
