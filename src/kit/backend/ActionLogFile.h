#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class DataFolder;
}

namespace Ostrel {

// Log lines on their way to the back end: first in memory, then in a file, oldest first. Any thread may use it.
// A failure of the disk throws and loses nothing.
class ActionLogFile {
public:
    // How far the file may grow beyond its maximum before it is trimmed.
    static constexpr std::size_t AddKeepLogCount = 200;

    ActionLogFile(Engine::DataFolder& folder, std::string path) : _folder(folder), _logFilePath(std::move(path)) {}

    void Enqueue(std::string line);
    bool HasUnsavedLines() const;
    void Save(std::size_t maxLines);

    std::size_t GetTotalLineCount() const;
    std::vector<std::string> ReadFirst(std::size_t count) const;
    // Removes those of the lines that still lead the file.
    void RemoveFirst(std::span<const std::string> lines);

private:
    std::string ReadAll() const;

    Engine::DataFolder& _folder;
    const std::string _logFilePath;
    mutable std::mutex _fileLock;
    // A lock of its own, so that logging never waits for the disk.
    mutable std::mutex _queueLock;
    std::vector<std::string> _logQueue;
};

}
