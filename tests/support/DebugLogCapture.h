/*
 * Points the six sinks of DebugLog, plain and formatted, at one list of strings, and puts the
 * earlier sinks back when it ends. Captures may nest as long as the inner one ends first.
 */
#pragma once

#include "kit/common/DebugLog.h"

#include <vector>

namespace Testing {

// Takes the lines of every level of DebugLog while it lives.
class DebugLogCapture {
public:
    DebugLogCapture() {
        const auto keep = [this](std::string_view text) { Lines.emplace_back(text); };
        const auto keepFormatted = [this](std::string_view format, std::span<const Engine::FormatArg> args) {
            Engine::AppendFormat(Lines.emplace_back(), {}, format, args);
        };
        Sinks() = std::tuple(keep, keep, keep, keepFormatted, keepFormatted, keepFormatted);
    }
    // The sinks hold this object's address, so a copy would receive no lines, yet would reset the
    // sinks when it died.
    DebugLogCapture(const DebugLogCapture&) = delete;
    ~DebugLogCapture() { Sinks() = _before; }

    std::vector<std::string> Lines;

private:
    using Plain = DebugLog::Sink;
    using Formatted = DebugLog::FormatSink;

    static std::tuple<Plain&, Plain&, Plain&, Formatted&, Formatted&, Formatted&> Sinks() {
        return std::tie(DebugLog::CallbackLog, DebugLog::CallbackLogWarning, DebugLog::CallbackLogError,
                        DebugLog::CallbackLogFormat, DebugLog::CallbackLogWarningFormat,
                        DebugLog::CallbackLogErrorFormat);
    }

    // Holds copies, taken before the constructor's body replaces the sinks.
    std::tuple<Plain, Plain, Plain, Formatted, Formatted, Formatted> _before = Sinks();
};

}
