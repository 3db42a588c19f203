/*
 * Prints each message to standard error and then hands it to the registered listeners. One mutex
 * covers printing, delivery and the listener list, so messages from several threads come out one
 * after another.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

struct Listeners {
    // Recursive, because a callback runs under the lock and may itself log, or create or destroy a
    // listener.
    std::recursive_mutex Mutex;
    std::vector<const LogListener*> List;
    bool Delivering = false;
};

Listeners& AllListeners() {
    // Never deleted, so logging still works while static objects are being destroyed.
    static auto* const listeners = new Listeners;
    return *listeners;
}

void Print(const LogMessage& message) {
    const char* label = message.Level == LogLevel::Info        ? ""
                        : message.Level == LogLevel::Warning   ? "warning: "
                        : message.Level == LogLevel::Exception ? "exception: "
                                                               : "error: ";
    const std::string line =
        fmt::format("{}{}{}{}\n", label, message.Text, message.Place.empty() ? "" : "\n    in ", message.Place);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}

LogListener::LogListener(std::function<void(const LogMessage&)> callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(AllListeners().Mutex);
    AllListeners().List.push_back(this);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(AllListeners().Mutex);
    std::erase(AllListeners().List, this);
}

std::string MessageOf(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
        // A null pointer gives empty text.
        return {};
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Log::Write(const LogMessage& message) {
    Listeners& listeners = AllListeners();
    const std::scoped_lock lock(listeners.Mutex);
    Print(message);
    if (listeners.Delivering)
        return;

    listeners.Delivering = true;
    // Goes through a copy, since callbacks may change the list. The count skips listeners
    // destroyed meanwhile; ones added now first hear the next message.
    for (const LogListener* listener : std::vector(listeners.List)) {
        if (std::ranges::count(listeners.List, listener) != 0)
            Guarded([&] { (*listener)(message); });
    }
    listeners.Delivering = false;
}

void Log::Exception(const std::exception_ptr& error, std::string place) {
    Write({LogLevel::Exception, MessageOf(error), std::move(place)});
}

void Log::Exception(const std::exception_ptr& error, const std::source_location& place) {
    const std::string_view path = place.file_name();
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    Exception(error, fmt::format("{} ({}:{})", place.function_name(), path.substr(path.rfind('/') + 1), place.line()));
}

}
