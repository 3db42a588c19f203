#include "standins/server/HttpListener.h"

#include "engine/core/Bytes.h"
#include "engine/core/Log.h"
#include "standins/server/SocketProgress.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Standins {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::size_t FirstReadBytes = 4096;
// A request's head, from its first line to its blank line. Longer ones are answered 431.
constexpr std::size_t MostHeadBytes = std::size_t{8} << 10;
// What a connection holds of a request that its parser has not yet taken. A head has the limit above; a chunk's size
// line has none but this. A body's bytes are taken as they come, so nothing honest comes near it.
constexpr std::size_t MostUnparsedBytes = std::size_t{64} << 10;
// Few enough that a request waits at the store's lock behind a few others at most, in place of behind every thread that
// moves bytes, and enough that what the lock does not cover goes on beside it.
constexpr std::size_t HandlerThreads = 4;
// A client that cannot be served for want of file descriptors tries again after this.
constexpr auto AcceptPause = std::chrono::milliseconds(50);

// The key that the limits of one host are counted under. A host on IPv6 is usually given a whole /64.
std::string HostKey(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    if (address.is_v4())
        return address.to_string();
    auto bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Escapes that are not two hexadecimal digits stay as they are.
std::string DecodePath(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    for (std::size_t at = 0; at < target.size(); ++at) {
        const int high = at + 2 < target.size() && target[at] == '%' ? HexValue(target[at + 1]) : -1;
        const int low = high >= 0 ? HexValue(target[at + 2]) : -1;
        if (low < 0) {
            path += target[at];
            continue;
        }
        path += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return path;
}

// What a client is told of a request that it did not send as HTTP, before the connection is closed. Nothing for a
// client that stopped sending, or was too slow.
std::optional<http::status> MalformedStatus(beast::error_code error, bool isInHead) {
    if (error.category() != http::make_error_code(http::error::bad_version).category() ||
        error == http::error::end_of_stream || error == http::error::partial_message)
        return std::nullopt;
    const bool isTooLong = error == http::error::header_limit || error == http::error::buffer_overflow;
    return isTooLong && isInHead ? http::status::request_header_fields_too_large : http::status::bad_request;
}

// Only "chunked", which the parser reads, is taken: a body in any other coding would reach the handler as it came.
bool IsReadableCoding(std::string_view transferEncoding) {
    return transferEncoding.empty() || beast::iequals(transferEncoding, "chunked");
}

// Work for the handlers, by host: each host's one at a time in the order it came, and the hosts that have some waiting
// in turn, so that a host with many connections takes no more of the handlers than one with one.
class HostTurns {
public:
    explicit HostTurns(asio::thread_pool& threads) : _threads(threads) {}

    void Post(const std::string& host, std::function<void()> work) {
        const std::scoped_lock lock(_lock);
        const auto [waiting, isNew] = _waiting.try_emplace(host);
        waiting->second.push_back(std::move(work));
        if (isNew)
            Enqueue(host);
    }

    // Runs no more work, and waits until `deadline` for what is under way. False when some is still under way.
    bool Stop(Clock::time_point deadline) {
        std::unique_lock lock(_lock);
        _isStopping = true;
        return _idle.wait_until(lock, deadline, [this] { return _running == 0; });
    }

private:
    // Called with the lock held.
    void Enqueue(const std::string& host) {
        _turns.push_back(host);
        asio::post(_threads, [this] { TakeTurn(); });
    }

    void TakeTurn() {
        std::function<void()> work;
        std::string host;
        {
            const std::scoped_lock lock(_lock);
            if (_isStopping)
                return;
            ++_running;
            host = std::move(_turns.front());
            _turns.pop_front();
            work = std::move(_waiting.at(host).front());
            _waiting.at(host).pop_front();
        }
        // What escapes here would end the process, and a host left waiting with no turn would never be served again.
        try {
            work();
        } catch (const std::exception& error) {
            Engine::Log::Error("[Server] A request's work failed: {}", error.what());
        } catch (...) {
            Engine::Log::Error("[Server] A request's work failed");
        }
        work = nullptr;
        const std::scoped_lock lock(_lock);
        --_running;
        _idle.notify_all();
        if (_isStopping)
            return;
        if (const auto waiting = _waiting.find(host); waiting->second.empty())
            _waiting.erase(waiting);
        else
            Enqueue(host);
    }

    asio::thread_pool& _threads;
    std::mutex _lock;
    // A host is here while it has work waiting or under way.
    std::unordered_map<std::string, std::deque<std::function<void()>>> _waiting;
    // The hosts with work waiting and none under way, the next to take a turn first.
    std::deque<std::string> _turns;
    std::size_t _running = 0;
    bool _isStopping = false;
    std::condition_variable _idle;
};

}

class ListenerState {
public:
    using Handler = HttpListener::Handler;

    ListenerState(const HttpListenerSettings& settings, Handler handler)
        : _maxBodyBytes(settings.MaxBodyBytes), _limits(settings.Limits), _handler(std::move(handler)), _acceptor(_io),
          _acceptPause(_io), _threadCount(std::max(settings.Threads, 1U)) {}

    // What is still pending is dropped with the context, once the threads have stopped.
    ~ListenerState() {
        _io.stop();
        _work.stop();
        _work.join();
        for (std::thread& thread : _threads)
            thread.join();
    }

    void Listen(const std::string& host, int port, bool mayMovePort) {
        const tcp::endpoint wanted = Resolve(host, port);
        boost::system::error_code error;
        if (!TryBind(wanted, error) && (port == 0 || !mayMovePort || !TryBind({wanted.address(), 0}, error)))
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", host, port, error.message()));
        // Linux cuts the queue to the largest that its settings allow.
        _acceptor.listen(std::numeric_limits<int>::max());
        _port = _acceptor.local_endpoint().port();
        Accept();
        for (unsigned i = 0; i < _threadCount; ++i)
            _threads.emplace_back([this] { Run(); });
    }

    int Port() const { return _port; }

    bool Stop(std::chrono::milliseconds grace) {
        _io.stop();
        _work.stop();
        return _turns.Stop(Clock::now() + grace);
    }

    std::size_t MaxBodyBytes() const { return _maxBodyBytes; }
    const ServerLimits::TransportLimits& Limits() const { return _limits; }
    // Inflating is part of it, so that it is counted against the host that sent the body, and what it throws is
    // answered as the handler's failure.
    HttpReply Serve(HttpRequest request, std::string_view encoding, std::string body) const {
        try {
            if (encoding.empty() || beast::iequals(encoding, "identity"))
                request.Body = std::move(body);
            else if (auto inflated =
                         beast::iequals(encoding, "gzip") ? Engine::Gunzip(body, _maxBodyBytes) : std::nullopt)
                request.Body = std::move(*inflated);
            else
                request.IsBodyRefused = true;
            return _handler(request);
        } catch (const std::exception& error) {
            Engine::Log::Error("[Server] A request failed: {}", error.what());
            return {.Status = 500};
        }
    }
    void Handle(const std::string& host, std::function<void()> work) { _turns.Post(host, std::move(work)); }

    void Release(const std::string& host) {
        const std::scoped_lock lock(_countLock);
        if (const auto found = _connections.find(host); found != _connections.end() && --found->second == 0)
            _connections.erase(found);
    }

private:
    static tcp::endpoint Resolve(const std::string& host, int port) {
        asio::io_context context;
        tcp::resolver resolver(context);
        const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive);
        if (found.empty())
            throw std::runtime_error(fmt::format("Cannot resolve {}", host));
        return found.begin()->endpoint();
    }

    bool TryBind(const tcp::endpoint& endpoint, boost::system::error_code& error) {
        if (_acceptor.is_open())
            _acceptor.close();
        _acceptor.open(endpoint.protocol());
        // Only so that a restart can take a port that still has closing connections: two live servers never share one.
        _acceptor.set_option(tcp::acceptor::reuse_address(true));
        _acceptor.bind(endpoint, error);
        return !error;
    }

    void Run() {
        for (;;) {
            try {
                _io.run();
                return;
            } catch (const std::exception& error) {
                Engine::Log::Error("[Server] A connection failed: {}", error.what());
            }
        }
    }

    void Accept();
    bool Admit(const std::string& host) {
        const std::scoped_lock lock(_countLock);
        std::size_t& count = _connections[host];
        if (count >= _limits.ConnectionsPerHost) {
            if (count == 0)
                _connections.erase(host);
            return false;
        }
        ++count;
        return true;
    }

    const std::size_t _maxBodyBytes;
    const ServerLimits::TransportLimits _limits;
    const Handler _handler;
    std::mutex _countLock;
    std::unordered_map<std::string, std::size_t> _connections;
    // Destroyed before the counts above, since what it still holds gives its connections back to them.
    asio::io_context _io;
    // Destroyed before the context, since what they still hold holds connections.
    asio::thread_pool _work{HandlerThreads};
    HostTurns _turns{_work};
    tcp::acceptor _acceptor;
    asio::steady_timer _acceptPause;
    unsigned _threadCount;
    std::vector<std::thread> _threads;
    int _port = 0;
};

namespace {

// One client's connection, from its acceptance to its close. It lives as long as an operation of it is pending.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, std::string host, ListenerState& listener)
        : _stream(std::move(socket)), _host(std::move(host)), _listener(listener), _limits(listener.Limits()),
          _buffer(MostUnparsedBytes), _paceCheck(_stream.get_executor()) {}

    ~Connection() { _listener.Release(_host); }

    void Start() {
        boost::system::error_code ignored;
        _stream.socket().set_option(tcp::no_delay(true), ignored);
        AwaitRequest();
    }

private:
    // When `bytes` must have moved, at the least pace after the time that any transfer has to start, from `start`.
    Clock::time_point PacedDeadline(Clock::time_point start, std::uint64_t bytes) const {
        const auto perSecond = static_cast<double>(std::max<std::size_t>(_limits.MinBytesPerSecond, 1));
        return start + _limits.HeaderTimeout +
               std::chrono::duration_cast<Clock::duration>(
                   std::chrono::duration<double>(static_cast<double>(bytes) / perSecond));
    }

    void AwaitRequest() {
        if (_buffer.size() > 0)
            return ReadHead();
        _stream.expires_after(_limits.IdleTimeout);
        _stream.async_read_some(_buffer.prepare(FirstReadBytes),
                                [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                    if (error)
                                        return self->Close();
                                    self->_buffer.commit(bytes);
                                    self->ReadHead();
                                });
    }

    void ReadHead() {
        _parser.emplace();
        _parser->header_limit(MostHeadBytes);
        // Checked against the declared length here, and against the chunks as they come.
        _parser->body_limit(_listener.MaxBodyBytes());
        _stream.expires_after(_limits.HeaderTimeout);
        http::async_read_header(
            _stream, _buffer, *_parser,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHead(error); });
    }

    void OnHead(beast::error_code error) {
        if (error == http::error::body_limit)
            return Refuse();
        if (error)
            return Fail(error, true);
        if (!IsReadableCoding(_parser->get()[http::field::transfer_encoding]))
            return Reject(http::status::not_implemented);
        _bodyStart = Clock::now();
        // An HTTP/1.0 client knows no interim answer, so its expectation is ignored.
        if (_parser->get().version() >= 11 && beast::iequals(_parser->get()[http::field::expect], "100-continue") &&
            !_parser->is_done())
            return Continue();
        ReadBody();
    }

    // The client waits for this before it sends the body.
    void Continue() {
        static constexpr std::string_view Interim = "HTTP/1.1 100 Continue\r\n\r\n";
        _stream.expires_after(_limits.HeaderTimeout);
        asio::async_write(_stream, asio::buffer(Interim),
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              if (error)
                                  return self->Close();
                              self->_bodyStart = Clock::now();
                              self->ReadBody();
                          });
    }

    void ReadBody() {
        if (_parser->is_done())
            return Answer();
        _stream.expires_at(PacedDeadline(_bodyStart, _bodyBytes));
        http::async_read_some(_stream, _buffer, *_parser,
                              [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                                  self->_bodyBytes += bytes;
                                  if (error == http::error::body_limit)
                                      return self->Refuse();
                                  if (error)
                                      return self->Fail(error, false);
                                  self->ReadBody();
                              });
    }

    HttpRequest Incoming() const {
        const auto& message = _parser->get();
        const auto field = [&](http::field name) { return std::string(message[name]); };
        return {.Method = std::string(message.method_string()),
                .Path = DecodePath(message.target()),
                .Host = field(http::field::host),
                .Authorization = field(http::field::authorization),
                .BundleVersion = std::string(message["BundleVersion"]),
                .ContentType = field(http::field::content_type),
                .HostKey = _host};
    }

    // Without reading the rest, so the connection cannot carry another request.
    void Refuse() {
        HttpRequest request = Incoming();
        request.IsBodyRefused = true;
        _keepAlive = false;
        Reply(std::move(request), {}, {});
    }

    void Answer() {
        auto& message = _parser->get();
        _keepAlive = _parser->keep_alive();
        Reply(Incoming(), std::string(message[http::field::content_encoding]), std::move(message.body()));
    }

    // The handler takes its turn on a thread of its own, so that no thread that moves bytes waits for it.
    void Reply(HttpRequest request, std::string encoding, std::string body) {
        _listener.Handle(_host, [self = shared_from_this(), request = std::move(request),
                                 encoding = std::move(encoding), body = std::move(body)]() mutable {
            const bool isHead = request.Method == "HEAD";
            HttpReply reply = self->_listener.Serve(std::move(request), encoding, std::move(body));
            asio::post(self->_stream.get_executor(),
                       [self, reply = std::move(reply), isHead]() mutable { self->Respond(std::move(reply), isHead); });
        });
    }

    // A request that cannot be read as HTTP is answered with its status, and the connection closed.
    void Fail(beast::error_code error, bool isInHead) {
        if (const auto status = MalformedStatus(error, isInHead))
            return Reject(*status);
        Close();
    }

    void Reject(http::status status) {
        _keepAlive = false;
        Send(http::response<http::empty_body>(status, 11), false);
    }

    void Respond(HttpReply reply, bool isHead) {
        if (reply.File) {
            http::file_body::value_type file;
            beast::error_code error;
            file.open(reply.File->c_str(), beast::file_mode::scan, error);
            if (error) {
                reply = {.Status = 404};
            } else {
                http::response<http::file_body> response(static_cast<http::status>(reply.Status), 11);
                response.set(http::field::content_type, "application/octet-stream");
                response.body() = std::move(file);
                return Send(std::move(response), isHead);
            }
        }
        http::response<http::string_body> response(static_cast<http::status>(reply.Status), 11);
        if (!reply.ContentType.empty())
            response.set(http::field::content_type, reply.ContentType);
        response.body() = std::move(reply.Body);
        Send(std::move(response), isHead);
    }

    template <class Body>
    void Send(http::response<Body>&& response, bool isHead) {
        response.keep_alive(_keepAlive);
        response.prepare_payload();
        if (isHead) {
            http::response<http::empty_body> head(std::move(response.base()));
            return Write(std::move(head), 0);
        }
        const std::uint64_t size = response.payload_size().value_or(0);
        Write(std::move(response), size);
    }

    // The answer is held to the pace by what the client has taken of it, as it goes: bytes that wait in the buffers
    // between the two count for nothing, so a client that stops reading is closed within the time it has left.
    template <class Message>
    void Write(Message&& message, std::uint64_t bodyBytes) {
        auto kept = std::make_shared<Message>(std::forward<Message>(message));
        _answerStart = Clock::now();
        _answerBytes = bodyBytes;
        _answerAcknowledged = AcknowledgedBytes(_stream.socket().native_handle());
        _stream.expires_never();
        CheckPace(0, ++_answers);
        http::async_write(_stream, *kept, [self = shared_from_this(), kept](beast::error_code error, std::size_t) {
            ++self->_answers;
            self->_paceCheck.cancel();
            if (error)
                return self->Close();
            if (!self->_keepAlive)
                return self->Linger();
            self->_parser.reset();
            self->_bodyBytes = 0;
            self->AwaitRequest();
        });
    }

    // Wakes when the answer, `taken` bytes of which the client has, would fall behind the pace with no more taken.
    void CheckPace(std::uint64_t taken, unsigned answer) {
        _paceCheck.expires_at(PacedDeadline(_answerStart, taken));
        _paceCheck.async_wait([self = shared_from_this(), answer](beast::error_code error) {
            if (error || answer != self->_answers)
                return;
            // Where the system does not tell, the whole answer has the time that its size gives it.
            const auto now = AcknowledgedBytes(self->_stream.socket().native_handle());
            const auto& before = self->_answerAcknowledged;
            const std::uint64_t taken = now && before ? *now - *before : self->_answerBytes;
            if (Clock::now() >= self->PacedDeadline(self->_answerStart, taken))
                return self->Abort();
            self->CheckPace(taken, answer);
        });
    }

    // Takes in what the client still sends for a moment, since closing with bytes unread would reset the connection,
    // and the client might lose the answer.
    void Linger() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.expires_after(_limits.IdleTimeout);
        Drain();
    }

    void Drain() {
        _buffer.clear();
        _stream.async_read_some(_buffer.prepare(FirstReadBytes),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (error)
                                        return self->Close();
                                    self->Drain();
                                });
    }

    void Close() {
        beast::error_code ignored;
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        _stream.close();
    }

    // Drops what the client has not taken, in place of leaving it to the system to deliver.
    void Abort() {
        beast::error_code ignored;
        _stream.socket().set_option(asio::socket_base::linger(true, 0), ignored);
        _stream.close();
    }

    beast::tcp_stream _stream;
    const std::string _host;
    ListenerState& _listener;
    const ServerLimits::TransportLimits& _limits;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    Clock::time_point _bodyStart;
    std::size_t _bodyBytes = 0;
    bool _keepAlive = false;
    asio::steady_timer _paceCheck;
    Clock::time_point _answerStart;
    std::optional<std::uint64_t> _answerAcknowledged;
    std::uint64_t _answerBytes = 0;
    // Counts answers begun and ended, so that a check that wakes too late for its answer does nothing.
    unsigned _answers = 0;
};

}

void ListenerState::Accept() {
    // Each connection on a strand of its own, since its deadline may strike on one thread while it reads on another.
    _acceptor.async_accept(asio::make_strand(_io), [this](boost::system::error_code error, tcp::socket socket) {
        if (error == asio::error::operation_aborted || !_acceptor.is_open())
            return;
        if (error) {
            // Most likely out of file descriptors: the queue holds the clients meanwhile.
            _acceptPause.expires_after(AcceptPause);
            _acceptPause.async_wait([this](boost::system::error_code waited) {
                if (!waited)
                    Accept();
            });
            return;
        }
        boost::system::error_code unknown;
        const auto peer = socket.remote_endpoint(unknown);
        if (!unknown) {
            std::string host = HostKey(peer.address());
            if (Admit(host))
                std::make_shared<Connection>(std::move(socket), std::move(host), *this)->Start();
        }
        Accept();
    });
}

HttpListener::HttpListener(HttpListenerSettings settings, Handler handler)
    : _state(std::make_unique<ListenerState>(settings, std::move(handler))) {
    _state->Listen(settings.Host, settings.Port, settings.MayMovePort);
}

HttpListener::~HttpListener() = default;

int HttpListener::Port() const {
    return _state->Port();
}

bool HttpListener::Stop(std::chrono::milliseconds grace) {
    return _state->Stop(grace);
}

}
