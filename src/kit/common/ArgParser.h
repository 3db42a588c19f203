#pragma once

#include "engine/core/Utf8.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// Reads whole texts, the same in every locale; white space around is allowed. A failed TryTo leaves zero.
namespace ArgParser {

bool TryToInt(std::string_view value, int& outValue);
bool TryToLong(std::string_view value, std::int64_t& outValue);
bool TryToBool(std::string_view value, bool& outValue);
bool TryToFloat(std::string_view value, float& outValue);
// Also takes group separators, a trailing sign, parentheses for a negative value and the currency sign.
bool TryToDouble(std::string_view value, double& outValue);

int ToInt(std::string_view value, int defaultValue = 0);
std::int64_t ToLong(std::string_view value, std::int64_t defaultValue = 0);
bool ToBool(std::string_view value, bool defaultValue = false);
float ToFloat(std::string_view value, float defaultValue = 0);
double ToDouble(std::string_view value, double defaultValue = 0);

// A member's name in any letter case, a number, or names joined by commas whose bits are combined.
template <class T>
bool TryToEnum(std::string_view value, T& outValue) {
    outValue = T{};
    if (int number = 0; TryToInt(value, number)) {
        outValue = static_cast<T>(number);
        return true;
    }
    std::int64_t bits = 0;
    for (const std::string& name : Engine::Utf8::Split(value, ',')) {
        std::optional<T> found;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto member) {
            if (!found && Engine::Utf8::EqualsIgnoreCase(Engine::Utf8::Trim(name), member.name))
                found = member.value;
        });
        if (!found)
            return false;
        bits |= static_cast<std::int64_t>(*found);
    }
    outValue = static_cast<T>(bits);
    return true;
}

template <class T>
T ToEnum(std::string_view value, T defaultValue = {}) {
    T parsed{};
    return TryToEnum(value, parsed) ? parsed : defaultValue;
}

// False when T cannot be read from text at all; throws when it can but this text is no T.
template <class T>
bool TryParse(std::string_view source, T& value) {
    bool parsed = true;
    if constexpr (std::is_same_v<T, std::string>)
        value = source;
    else if constexpr (std::is_same_v<T, bool>)
        parsed = TryToBool(source, value);
    else if constexpr (std::is_same_v<T, int>)
        parsed = TryToInt(source, value);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        parsed = TryToLong(source, value);
    else if constexpr (std::is_same_v<T, float>)
        parsed = TryToFloat(source, value);
    else if constexpr (std::is_same_v<T, double>)
        parsed = TryToDouble(source, value);
    else if constexpr (std::is_enum_v<T>)
        parsed = TryToEnum(source, value);
    else {
        value = T{};
        return false;
    }
    if (!parsed)
        throw std::invalid_argument('"' + std::string(source) + "\" is not a valid value");
    return true;
}

}
