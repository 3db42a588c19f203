#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Testing {

struct FrontFailure {
    // Answered with this status and body, when there is no outsized body.
    int Status = 500;
    std::string Body;
    // Bytes of an answer made up as it is sent, without a length beforehand. Nothing is kept.
    std::int64_t OutsizedBytes = 0;
    // When set, the request is passed on, and the back end's answer given back without this member of its envelope.
    std::string DroppedMember;
};

// Stands on loopback in front of a real back end and passes everything on, but for the paths that it is told to fail.
class FailingFront {
public:
    using Failure = FrontFailure;

    explicit FailingFront(std::string backEndUrl);
    ~FailingFront();

    const std::string& Url() const { return _url; }

    // The path without its leading slash.
    void Fail(const std::string& path, Failure failure = {});
    void Heal(const std::string& path);
    // Of the failing answers to that path.
    std::int64_t BytesSent(const std::string& path) const;
    // Of those that reached the back end, and those that were failed.
    int Requests(const std::string& path) const;

private:
    std::string _backEnd;
    std::string _url;
    mutable std::mutex _lock;
    std::map<std::string, Failure> _failures;
    std::map<std::string, int> _requests;
    std::map<std::string, std::shared_ptr<std::atomic<std::int64_t>>> _sent;
    std::unique_ptr<httplib::Server> _server;
    std::jthread _thread;
};

}
