/*
 * Converts money between decimal text and a whole count of millionths, without floating point.
 */
#include "kit/purchases/Product.h"

#include "engine/core/Describe.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_DESCRIBE(Mox::IAP::Payout) {
    ENGINE_FIELDS(Type, SubType, Quantity, Data);
}

ENGINE_DESCRIBE(Mox::IAP::ProductDefinition) {
    ENGINE_FIELDS(Id, Type, Payouts);
}

namespace Mox::IAP {

std::optional<Money> Money::Parse(std::string_view text) {
    constexpr std::size_t Decimals = 6;
    constexpr std::size_t MaxWholeDigits = 12;

    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() || whole.size() > MaxWholeDigits || fraction.size() > Decimals)
        return std::nullopt;

    // Right-padding the fraction to six digits makes the joined text a count of millionths: "4.99"
    // gives "4990000". With at most 18 digits, stoll cannot overflow. The digit check also refuses
    // signs, spaces and a second point.
    const std::string micros = fmt::format("{}{:0<{}}", whole, fraction, Decimals);
    if (!std::ranges::all_of(micros, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return Money{std::stoll(micros)};
}

std::string Money::ToString() const {
    std::string text = fmt::format("{}.{:06}", Micros / MicrosPerUnit, Micros % MicrosPerUnit);
    // The point stops the trimming, so whole zeros survive: 10000000 gives "10.000000", then
    // "10.", then "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

}
