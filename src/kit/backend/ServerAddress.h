#pragma once

#include <string>
#include <string_view>

namespace Ostrel {

// The server that this run talks to, provided as a service by whoever starts the game. Settings cannot know its
// address, so they hold only a path on it.
struct ServerAddress {
    // Completes an address that begins with "/". With no server it stays a path, which no request will take.
    static std::string Expand(std::string_view address);

    std::string Url;
};

}
