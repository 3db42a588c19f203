#pragma once

#include <cstdint>
#include <optional>

namespace Standins {

// What the peer of a TCP socket has acknowledged of what was sent to it since the connection opened: bytes that have
// left, not those that still wait in the system's buffers. Nothing where the system does not tell.
std::optional<std::uint64_t> AcknowledgedBytes(int socket);

}
