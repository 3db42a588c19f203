#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace Mox::Common {

// "Game.GameInstance", also for a class that has no description.
template <class T>
std::string FullTypeName() {
    // The compiler ends a template's signature with "T = Game::GameInstance]".
    std::string_view signature = std::source_location::current().function_name();
    signature.remove_prefix(signature.find("T = ") + 4);
    std::string name(signature.substr(0, signature.find_first_of(";]")));
    for (std::size_t at; (at = name.find("::")) != std::string::npos;)
        name.replace(at, 2, ".");
    return name;
}

template <class T>
std::string ShortTypeName() {
    const std::string name = FullTypeName<T>();
    return name.substr(name.rfind('.') + 1);
}

}
