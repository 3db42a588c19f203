/*
 * Asks ICU how a locale writes numbers. The constructor reads the separators once and stores them
 * as UTF-8, while FormatCurrency creates a new ICU format from the stored name on each call.
 */
#include "engine/core/Culture.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>

#include <memory>

namespace Engine {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

}

Culture::Culture(std::string name) : _name(std::move(name)) {
    const icu::Locale locale(_name.c_str());
    // For an unknown language ICU would answer with the machine's own locale.
    if (*locale.getISO3Language() == '\0')
        return;
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    // Returning early leaves the separators at their invariant defaults, though the name stays as
    // given.
    if (U_FAILURE(status))
        return;
    _groupSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    _decimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::string Culture::FormatCurrency(double amount) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createCurrencyInstance(icu::Locale(_name.c_str()), status));
    // The fallback has no symbol and no grouping: 1234.5 becomes "1234.50".
    if (U_FAILURE(status))
        return fmt::format("{:.2f}", amount);
    icu::UnicodeString text;
    return ToUtf8(format->format(amount, text));
}

}
