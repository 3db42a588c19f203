#include "kit/common/DebugLog.h"

#include "kit/common/ArgParser.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

void WriteLine(std::string_view text) {
    const std::string line = std::string(text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

void WriteFormattedLine(std::string_view format, std::span<const Engine::FormatArg> args) {
    std::string text;
    Engine::AppendFormat(text, {}, format, args);
    WriteLine(text);
}

}

DebugLog::Sink DebugLog::CallbackLog = WriteLine;
DebugLog::Sink DebugLog::CallbackLogWarning = WriteLine;
DebugLog::Sink DebugLog::CallbackLogError = WriteLine;
DebugLog::FormatSink DebugLog::CallbackLogFormat = WriteFormattedLine;
DebugLog::FormatSink DebugLog::CallbackLogWarningFormat = WriteFormattedLine;
DebugLog::FormatSink DebugLog::CallbackLogErrorFormat = WriteFormattedLine;

void DebugLog::Log(const Engine::FormatArg& log, int logType) {
    Log(GetLogTypeToString(logType) + log.ToString());
}

void DebugLog::LogWarning(const Engine::FormatArg& log, int logType) {
    LogWarning(GetLogTypeToString(logType) + log.ToString());
}

void DebugLog::LogError(const Engine::FormatArg& log, int logType) {
    LogError(GetLogTypeToString(logType) + log.ToString());
}

std::string DebugLog::GetLogTypeToString(int logType) {
    return fmt::format("{}{}{}", OPEN_TAG, logType, CLOSE_TAG);
}

void DebugLog::GetStringToLogType(std::string_view message, std::string& text, int& logType) {
    text = message;
    logType = -1;
    const auto open = message.find(OPEN_TAG);
    const auto close = message.find(CLOSE_TAG);
    if (close == std::string_view::npos || open > close)
        return;
    const auto start = open + OPEN_TAG.size();
    if (int number = 0; ArgParser::TryToInt(message.substr(start, close - start), number)) {
        logType = number;
        text.erase(open, close + CLOSE_TAG.size() - open);
    }
}
