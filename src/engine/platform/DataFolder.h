#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Its message is one plain sentence for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder that the game keeps between runs. One process has it at a time; any thread may use it.
//
// A name is relative to the folder ("cache/a.bundle"), or is such a name behind Path() and a slash. A name that leads
// outside, and every failure of the disk, throws PlatformError. Files are made for their owner alone.
class DataFolder {
public:
    // Creates and locks the folder.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // $XDG_DATA_HOME/<application>, or the same under ~/.local/share.
    static std::string DefaultPath(std::string_view application);
    // A path as the player is shown it: one inside the home folder begins with ~.
    static std::string ShownPath(std::string_view path);

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    // Nothing when there is no such file.
    std::optional<std::string> Read(std::string_view name) const;
    // The names in a folder ("" for the top), sorted; none when it is missing.
    std::vector<std::string> List(std::string_view folder) const;

    // Replace is all or nothing, even if the process is killed. Both create the folders on the way.
    void Replace(std::string_view name, std::string_view bytes);
    void Append(std::string_view name, std::string_view bytes);
    // A file, or a folder with all that it holds. A missing one is no error.
    void Remove(std::string_view name);
    // Renames a damaged file out of the way, and answers its new name.
    std::string SetAside(std::string_view name);

    // None when the system cannot tell.
    std::optional<int64_t> FreeBytes() const;

    // For fault runs: a disk with only this much room. At 0 every write fails, those of the preferences too.
    void SimulateFreeBytes(std::optional<int64_t> bytes) { _simulatedFreeBytes = bytes.value_or(-1); }
    // For fault runs: a system that cannot tell how much room there is, and writes as before.
    void SimulateUnknownFreeBytes() { _simulatedFreeBytes = UnknownFreeBytes; }
    void RequireRoom(std::string_view name, size_t size) const;

private:
    std::string _path;
    int _lock = -1;
    std::mutex _replacing;
    static constexpr int64_t UnknownFreeBytes = -2;
    std::atomic<int64_t> _simulatedFreeBytes = -1;
};

} // namespace Engine
