#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace Standins {

using namespace std::chrono;

// A hand-made connection. Every wait in it is bounded.
class RawClient {
public:
    // A small `receiveBuffer` keeps what the system takes in for it small.
    RawClient(const std::string& from, int port, bool isBlocking = true, int receiveBuffer = 0)
        : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // Must come before connect, as the handshake already settles how large a window TCP can
        // offer.
        if (receiveBuffer > 0)
            setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        // The port stays 0, so the system picks a free one and only the address is fixed.
        bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
        // Set before connect, which then returns while the handshake is still going on;
        // IsConnectedWithin waits for its end.
        if (!isBlocking)
            fcntl(_socket, F_SETFL, O_NONBLOCK);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }

    // Leaves -1 behind, so the moved-from object's destructor closes nothing when a vector grows.
    RawClient(RawClient&& other) noexcept : _socket(std::exchange(other._socket, -1)) {}
    ~RawClient() {
        if (_socket >= 0)
            close(_socket);
    }

    // A partial write counts as failure too. MSG_NOSIGNAL turns a write to a closed connection
    // into an error instead of a SIGPIPE that would end the test process.
    bool Send(std::string_view bytes) {
        return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

    bool IsConnectedWithin(milliseconds wait) const {
        pollfd ready{.fd = _socket, .events = POLLOUT};
        return poll(&ready, 1, static_cast<int>(wait.count())) == 1 && (ready.revents & POLLOUT) != 0;
    }

    // What the server sends until `expected` has come, the server closes, or `wait` is over. Sets `IsClosed`.
    std::string Read(milliseconds wait, std::string_view expected = {}) {
        std::string bytes;
        const auto end = steady_clock::now() + wait;
        // What is left is worked out from a fixed end, so a stream of small pieces cannot stretch
        // the wait.
        for (auto left = wait; !IsClosed && left > 0ms; left = duration_cast<milliseconds>(end - steady_clock::now())) {
            pollfd ready{.fd = _socket, .events = POLLIN};
            if (poll(&ready, 1, static_cast<int>(left.count())) != 1)
                break;
            char chunk[4096];
            const ssize_t size = recv(_socket, chunk, sizeof chunk, 0);
            // 0 is an orderly end and -1 an error such as a reset; both count as closed. The max
            // below keeps -1 from turning into a huge length.
            IsClosed = size <= 0;
            bytes.append(chunk, static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
            // Searches all that has come so far, so a match split between two chunks is found.
            if (!expected.empty() && bytes.find(expected) != std::string::npos)
                break;
        }
        return bytes;
    }

    bool IsClosed = false;

private:
    int _socket;
};

}
