#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string>

namespace Engine {

enum class LogLevel { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

struct LogMessage {
    LogLevel Level = LogLevel::Info;
    std::string Text;
    // For an exception, the callback or task that it left.
    std::string Place;

    bool IsFailure() const { return Level != LogLevel::Info && Level != LogLevel::Warning; }
};

// Hears every message while it lives, on the thread that logged it, one message at a time. What a listener logs itself
// is printed but not delivered.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogMessage&)> callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

    void operator()(const LogMessage& message) const { _callback(message); }

private:
    std::function<void(const LogMessage&)> _callback;
};

// Goes to standard error. Safe from any thread.
namespace Log {

void Write(const LogMessage& message);
void Exception(const std::exception_ptr& error, std::string place);
void Exception(const std::exception_ptr& error, const std::source_location& place = std::source_location::current());

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)});
}

}

std::string MessageOf(const std::exception_ptr& error);

// Runs a callback; an exception that leaves it is logged and goes no further. False if there was one.
template <class F>
bool Guarded(F&& callback, const std::source_location& place = std::source_location::current()) {
    try {
        std::forward<F>(callback)();
        return true;
    } catch (...) {
        Log::Exception(std::current_exception(), place);
        return false;
    }
}

}
