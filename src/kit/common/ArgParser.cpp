/*
 * Turns texts into numbers and truth values by way of std::from_chars, which ignores the locale.
 * The TryTo functions report failure by their result, and the To functions wrap them through
 * ParseOr to give a default instead. TryToDouble first rewrites its looser notations into a plain
 * number and then takes the same path as the others.
 */
#include "kit/common/ArgParser.h"

#include <algorithm>
#include <charconv>

namespace ArgParser {
namespace {

using Engine::Utf8::Trim;

// Keeps out "inf" and "nan", which std::from_chars would accept for floating-point types.
bool StartsWithDigits(std::string_view text) {
    return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.');
}

template <class T>
bool ParseNumber(std::string_view text, T& outValue) {
    outValue = 0;
    text = Trim(text);
    const bool hasSign = text.starts_with('+') || text.starts_with('-');
    // Looks behind the sign, so "+-5" fails here. Otherwise, removing the plus would leave a valid
    // "-5".
    if (!StartsWithDigits(text.substr(hasSign ? 1 : 0)))
        return false;
    // std::from_chars takes a leading minus but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    T parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be used up, so "12abc" fails, and so does a number too large for T.
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    outValue = parsed;
    return true;
}

// Parses into a local, so the zero that a failed parse leaves does not hide the default.
template <class T>
T ParseOr(bool (*parse)(std::string_view, T&), std::string_view text, T defaultValue) {
    T parsed{};
    return parse(text, parsed) ? parsed : defaultValue;
}

}

bool TryToInt(std::string_view value, int& outValue) {
    return ParseNumber(value, outValue);
}

bool TryToLong(std::string_view value, std::int64_t& outValue) {
    return ParseNumber(value, outValue);
}

bool TryToBool(std::string_view value, bool& outValue) {
    // False comes out both for "false" and for a text that is neither word; only the result tells
    // them apart.
    outValue = Engine::Utf8::EqualsIgnoreCase(Trim(value), "true");
    return outValue || Engine::Utf8::EqualsIgnoreCase(Trim(value), "false");
}

bool TryToFloat(std::string_view value, float& outValue) {
    return ParseNumber(value, outValue);
}

bool TryToDouble(std::string_view value, double& outValue) {
    constexpr std::string_view CurrencySign = "\u00a4";
    std::string text(value);
    // Removes one sign, wherever it stands. The trim after it takes away a space that the sign had
    // kept inside the text.
    if (const auto sign = text.find(CurrencySign); sign != std::string::npos)
        text.erase(sign, CurrencySign.size());
    text = std::string(Trim(text));

    // Both notations become a leading sign: "(5)" and "5-" turn into "-5". A second sign, as in
    // "(-5)", gives "--5", which ParseNumber refuses.
    if (text.starts_with('(') && text.ends_with(')'))
        text = '-' + text.substr(1, text.size() - 2);
    else if (text.ends_with('-') || text.ends_with('+'))
        text = text.back() + text.substr(0, text.size() - 1);

    // Group separators may only stand in the whole part, after its first digit.
    const auto wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    // The inner min keeps first from passing last when the whole part has no digit, as in ".5".
    // For "-1,234.50" the range runs from the 1 to the point, and "-1234.50" is left. In ",5" and
    // "1.2,3" the comma stays and the parse fails.
    const auto first = text.begin() + static_cast<std::ptrdiff_t>(std::min(text.find_first_of("0123456789"), wholeEnd));
    const auto last = text.begin() + static_cast<std::ptrdiff_t>(wholeEnd);
    text.erase(std::remove(first, last, ','), last);
    return ParseNumber(text, outValue);
}

int ToInt(std::string_view value, int defaultValue) {
    return ParseOr(TryToInt, value, defaultValue);
}

std::int64_t ToLong(std::string_view value, std::int64_t defaultValue) {
    return ParseOr(TryToLong, value, defaultValue);
}

bool ToBool(std::string_view value, bool defaultValue) {
    return ParseOr(TryToBool, value, defaultValue);
}

float ToFloat(std::string_view value, float defaultValue) {
    return ParseOr(TryToFloat, value, defaultValue);
}

double ToDouble(std::string_view value, double defaultValue) {
    return ParseOr(TryToDouble, value, defaultValue);
}

}
