#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

// Content that is missing, damaged or not what was asked for.
class ContentError : public std::runtime_error {
public:
    template <class... Args>
    explicit ContentError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace Engine
