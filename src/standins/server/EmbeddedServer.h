#pragma once

#include <optional>
#include <string>

namespace Standins {

// Runs the server inside the game until the engine quits: on loopback, in the data folder and by the platform's clock.
// Answers its address, or logs why there is none.
std::optional<std::string> StartEmbeddedServer();

}
