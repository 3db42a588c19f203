#include "standins/server/SocketProgress.h"

// Only here, since the system's own form of tcp_info, with the count below, clashes with the C library's.
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Standins {

std::optional<std::uint64_t> AcknowledgedBytes(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
        return std::nullopt;
    return info.tcpi_bytes_acked;
}

}
