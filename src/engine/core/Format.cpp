#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

constexpr auto None = std::string_view::npos;

struct NumberStyle {
    std::size_t MinWholeDigits = 1;
    std::size_t MinDecimals = 0;
    std::size_t MaxDecimals = 0;
    bool Grouped = false;
    std::string_view Prefix;
    std::string_view Suffix;
};

std::optional<std::size_t> ReadCount(std::string_view digits) {
    std::uint8_t count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return count;
}

NumberStyle ReadPicture(std::string_view pattern) {
    const auto first = pattern.find_first_of("#0");
    if (first == None)
        throw FormatError(fmt::format("\"{}\" is no number pattern", pattern));
    const auto end = pattern.find_last_of("#0") + 1;
    const auto picture = pattern.substr(first, end - first);
    const auto whole = picture.substr(0, picture.find('.'));
    const auto decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {.MinWholeDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .MinDecimals = static_cast<std::size_t>(std::ranges::count(decimals, '0')),
            .MaxDecimals = decimals.size(),
            .Grouped = whole.find(',') != None,
            .Prefix = pattern.substr(0, first),
            .Suffix = pattern.substr(end)};
}

NumberStyle ReadNumberStyle(std::string_view pattern) {
    const auto count = ReadCount(pattern.substr(1));
    if (count || pattern.size() == 1) {
        const std::size_t decimals = count.value_or(2);
        switch (pattern[0]) {
        case 'D':
            return {.MinWholeDigits = count.value_or(1)};
        case 'F':
            return {.MinDecimals = decimals, .MaxDecimals = decimals};
        case 'N':
            return {.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true};
        default:
            break;
        }
    }
    return ReadPicture(pattern);
}

// `plain` is the number in ASCII, with a minus and a point where it needs them.
std::string LayOut(std::string_view plain, const NumberStyle& style, const Culture& culture) {
    const bool negative = plain.starts_with('-');
    plain.remove_prefix(negative ? 1 : 0);
    std::string whole(plain.substr(0, plain.find('.')));
    std::string decimals(plain.substr(std::min(whole.size() + 1, plain.size())));

    whole.erase(0, whole.find_first_not_of('0'));
    decimals.erase(decimals.find_last_not_of('0') + 1);
    const bool zero = whole.empty() && decimals.empty();
    whole.insert(0, style.MinWholeDigits - std::min(whole.size(), style.MinWholeDigits), '0');
    decimals.resize(std::max(decimals.size(), style.MinDecimals), '0');
    for (auto digits = whole.size(); style.Grouped && digits > 3; digits -= 3)
        whole.insert(digits - 3, culture.GroupSeparator());

    return fmt::format("{}{}{}{}{}{}", negative && !zero ? "-" : "", style.Prefix, whole,
                       decimals.empty() ? "" : culture.DecimalSeparator(), decimals, style.Suffix);
}

std::string ToText(const std::string& text, std::string_view /*pattern*/, const Culture& /*culture*/) {
    return text;
}

template <class T>
    requires std::is_arithmetic_v<T>
std::string ToText(T number, std::string_view pattern, const Culture& culture) {
    if (pattern == "C")
        return culture.FormatCurrency(static_cast<double>(number));
    if (pattern.empty() || !std::isfinite(number)) {
        std::string text = fmt::to_string(number);
        const auto point = text.find('.');
        return point == None ? text : text.replace(point, 1, culture.DecimalSeparator());
    }
    const NumberStyle style = ReadNumberStyle(pattern);
    if constexpr (std::is_integral_v<T>)
        return LayOut(fmt::to_string(number), style, culture);
    else
        return LayOut(fmt::format("{:.{}f}", number, style.MaxDecimals), style, culture);
}

std::string ToText(TimeSpan span, std::string_view pattern, const Culture& /*culture*/) {
    const auto milliseconds = std::abs(span.Ticks() / 10'000);
    const auto seconds = milliseconds / 1000;
    std::string text;
    if (pattern.empty()) {
        text = span.Ticks() < 0 ? "-" : "";
        pattern = seconds >= 86'400 ? R"(d\.hh\:mm\:ss)" : R"(hh\:mm\:ss)";
    }
    while (!pattern.empty()) {
        if (pattern[0] == '\\' && pattern.size() > 1) {
            text += pattern[1];
            pattern.remove_prefix(2);
            continue;
        }
        const auto width = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        switch (pattern[0]) {
        case 'd':
            text += fmt::format("{:0{}}", seconds / 86'400, width);
            break;
        case 'h':
            text += fmt::format("{:0{}}", seconds / 3600 % 24, width);
            break;
        case 'm':
            text += fmt::format("{:0{}}", seconds / 60 % 60, width);
            break;
        case 's':
            text += fmt::format("{:0{}}", seconds % 60, width);
            break;
        case 'f':
            text += fmt::format("{:03}", milliseconds % 1000).substr(0, width);
            break;
        default:
            throw FormatError(fmt::format("\"{}\" is no time span pattern", pattern));
        }
        pattern.remove_prefix(width);
    }
    return text;
}

}

std::string FormatArg::ToString(std::string_view pattern, const Culture& culture) const {
    return std::visit([&](const auto& value) { return ToText(value, pattern, culture); }, _value);
}

void AppendFormat(std::string& out, const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    for (std::size_t brace; (brace = format.find_first_of("{}")) != None;) {
        out += format.substr(0, brace);
        format.remove_prefix(brace);
        if (format.starts_with("{{") || format.starts_with("}}")) {
            out += format[0];
            format.remove_prefix(2);
            continue;
        }

        const auto close = format.find('}');
        if (close == 0 || close == None)
            throw FormatError("A brace of the format has no partner");
        const auto placeholder = format.substr(1, close - 1);
        const auto colon = placeholder.find(':');
        const auto index = ReadCount(placeholder.substr(0, colon));
        if (!index || *index >= args.size())
            throw FormatError(fmt::format("{{{}}} names none of the {} arguments", placeholder, args.size()));
        out += args[*index].ToString(colon == None ? "" : placeholder.substr(colon + 1), culture);
        format.remove_prefix(close + 1);
    }
    out += format;
}

}
