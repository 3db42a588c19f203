#pragma once

#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"

#include <boost/describe/enum_to_string.hpp>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

// Composite formats, as translators write them: "{0}", "{1:#,##0}", "{0:F2}", "{0:mm\:ss}", "{{" and "}}".
namespace Engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A member's name, or the number when no member has it.
template <class T>
    requires std::is_enum_v<T>
std::string EnumText(T value) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        if (const char* name = boost::describe::enum_to_string(value, nullptr))
            return name;
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

// One argument of a format. Booleans read "True" and "False", enumerations by name, and nullptr as nothing.
class FormatArg {
public:
    FormatArg(std::nullptr_t) {}
    FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::same_as<bool> auto value) : _value(std::string(value ? "True" : "False")) {}
    FormatArg(std::floating_point auto value) : _value(value) {}
    FormatArg(TimeSpan value) : _value(value) {}

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T value) : _value(static_cast<std::int64_t>(value)) {}

    template <class T>
        requires std::is_enum_v<T>
    FormatArg(T value) : _value(EnumText(value)) {}

    // Numbers take C, Dn, Fn, Nn or a picture such as "#,##0" and "00.0#"; spans take d, h, m, s and f.
    std::string ToString(std::string_view pattern = {}, const Culture& culture = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double, TimeSpan> _value;
};

// Throws FormatError, leaving in `out` what came before the fault.
void AppendFormat(std::string& out, const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
    std::string text;
    AppendFormat(text, culture, format, std::initializer_list<FormatArg>{FormatArg(args)...});
    return text;
}

// In the invariant culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(Culture(), format, args...);
}

}
