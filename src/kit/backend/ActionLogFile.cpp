#include "kit/backend/ActionLogFile.h"

#include "engine/platform/DataFolder.h"

#include <algorithm>

namespace Ostrel {

namespace {

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

void DropFirstLine(std::string_view& text) {
    text.remove_prefix(std::min(FirstLine(text).size() + 1, text.size()));
}

std::size_t CountLines(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); DropFirstLine(text))
        ++count;
    return count;
}

}

void ActionLogFile::Enqueue(std::string line) {
    const std::scoped_lock lock(_queueLock);
    _logQueue.push_back(std::move(line));
}

bool ActionLogFile::HasUnsavedLines() const {
    const std::scoped_lock lock(_queueLock);
    return !_logQueue.empty();
}

void ActionLogFile::Save(std::size_t maxLines) {
    const std::scoped_lock lock(_fileLock);
    std::unique_lock queueLock(_queueLock);
    const std::vector<std::string> lines = _logQueue;
    queueLock.unlock();
    if (lines.empty())
        return;

    std::string text = ReadAll();
    // A write that was cut short must not take the next line with it.
    std::string added = text.empty() || text.ends_with('\n') ? "" : "\n";
    for (const std::string& line : lines)
        added.append(line).push_back('\n');
    _folder.Append(_logFilePath, added);
    queueLock.lock();
    _logQueue.erase(_logQueue.begin(), _logQueue.begin() + std::ssize(lines));
    queueLock.unlock();

    text += added;
    std::size_t count = CountLines(text);
    if (count <= maxLines + AddKeepLogCount)
        return;
    std::string_view kept = text;
    for (; count > maxLines; --count)
        DropFirstLine(kept);
    _folder.Replace(_logFilePath, kept);
}

std::size_t ActionLogFile::GetTotalLineCount() const {
    const std::scoped_lock lock(_fileLock);
    return CountLines(ReadAll());
}

std::vector<std::string> ActionLogFile::ReadFirst(std::size_t count) const {
    const std::scoped_lock lock(_fileLock);
    const std::string text = ReadAll();
    std::vector<std::string> lines;
    for (std::string_view rest = text; !rest.empty() && lines.size() < count; DropFirstLine(rest))
        lines.emplace_back(FirstLine(rest));
    return lines;
}

void ActionLogFile::RemoveFirst(std::span<const std::string> lines) {
    const std::scoped_lock lock(_fileLock);
    const std::string text = ReadAll();
    std::string_view rest = text;
    for (const std::string& line : lines) {
        if (FirstLine(rest) == line)
            DropFirstLine(rest);
    }
    if (rest.size() < text.size())
        _folder.Replace(_logFilePath, rest);
}

std::string ActionLogFile::ReadAll() const {
    return _folder.Read(_logFilePath).value_or("");
}

}
