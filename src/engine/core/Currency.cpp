/*
 * Goes through ICU's locales in their own order and stops at the first whose region uses the given
 * currency.
 */
#include "engine/core/Currency.h"

#include <unicode/locid.h>
#include <unicode/ucurr.h>

#include <algorithm>
#include <array>
#include <span>

namespace Engine {

std::optional<Culture> FindCultureOfCurrency(std::string_view isoCode) {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& locale : std::span(locales, static_cast<std::size_t>(count))) {
        if (*locale.getCountry() == '\0')
            continue;
        // Room for three letters and the terminating zero.
        std::array<UChar, 4> code{};
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = ucurr_forLocale(locale.getName(), code.data(), code.size(), &status);
        // Status is tested first, as length is usable only on success. Case counts: "usd" finds
        // nothing.
        if (U_SUCCESS(status) && std::ranges::equal(std::span(code).first(static_cast<std::size_t>(length)), isoCode))
            return Culture(locale.getName());
    }
    return std::nullopt;
}

}
