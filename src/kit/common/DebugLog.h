#pragma once

#include "engine/core/Format.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

// Lines on standard output, whatever their level. Unlike the engine's log, they never reach the error reporter.
class DebugLog {
public:
    enum class eProjectLogType { N1 = 1, N2 = 2, N3 = 4, N4 = 8, N5 = 16, N6 = 32 };

    using Sink = std::function<void(std::string_view text)>;
    using FormatSink = std::function<void(std::string_view format, std::span<const Engine::FormatArg> args)>;

    static Sink CallbackLog;
    static Sink CallbackLogWarning;
    static Sink CallbackLogError;
    static FormatSink CallbackLogFormat;
    static FormatSink CallbackLogWarningFormat;
    static FormatSink CallbackLogErrorFormat;

    static constexpr std::string_view OPEN_TAG = "<####>";
    static constexpr std::string_view CLOSE_TAG = "</####>";

    static void Log(std::string_view log) { CallbackLog(log); }
    static void LogWarning(std::string_view log) { CallbackLogWarning(log); }
    static void LogError(std::string_view log) { CallbackLogError(log); }

    static void LogFormat(std::string_view log, const auto&... objs) { CallbackLogFormat(log, Args{objs...}); }
    static void LogWarningFormat(std::string_view log, const auto&... objs) {
        CallbackLogWarningFormat(log, Args{objs...});
    }
    static void LogErrorFormat(std::string_view log, const auto&... objs) {
        CallbackLogErrorFormat(log, Args{objs...});
    }

    static void Log(const Engine::FormatArg& log, int logType);
    static void LogWarning(const Engine::FormatArg& log, int logType);
    static void LogError(const Engine::FormatArg& log, int logType);

    static std::string GetLogTypeToString(int logType);
    // Takes the tag out of a message. Without a well-formed tag the text is the message and the type is -1.
    static void GetStringToLogType(std::string_view message, std::string& text, int& logType);

private:
    using Args = std::initializer_list<Engine::FormatArg>;
};
