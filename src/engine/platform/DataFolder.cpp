/*
 * Keeps the game's files in one folder, which is locked from construction to destruction. PathOf
 * checks the names that the file operations receive. Replace and Append then ask RequireRoom,
 * which can simulate a full or failing disk, before they create folders or write. Replace swaps in
 * a finished file by renaming, while Append writes in place and cuts the file back on failure.
 */
#include "engine/platform/DataFolder.h"

#include "engine/async/Runtime.h"
#include "engine/platform/SimulatedFaults.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PartialSuffix = ".partial";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The default error is read from errno at the moment of the call, so a caller that cleans up first
// must save the error and pass it in.
[[noreturn]] void Fail(std::string_view action, std::string_view path, std::error_code error = LastError()) {
    throw PlatformError(fmt::format("Cannot {} {} ({}).", action, path, error.message()));
}

class File {
public:
    // O_CLOEXEC keeps the descriptor from programs that this process starts; one that inherited
    // the lock file could hold the lock after the game ends.
    File(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~File() {
        if (*this)
            close(_descriptor);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }

    // The system may take only part: if 4 of 10 bytes are written, the loop goes on with the other
    // 6. An interrupted call counts as 0 bytes and is tried again.
    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

private:
    int _descriptor;
};

void CreateParent(const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error)
        Fail("write", path, error);
}

} // namespace

DataFolder::DataFolder(const std::string& path) {
    std::error_code error;
    // Removes dots and a closing slash, so "/a/b/../save/" becomes "/a/save". PathOf compares
    // against this form.
    _path = (fs::absolute(path, error) / "").lexically_normal().parent_path().string();
    // The result is true only when the folder was created, so the permissions of an existing
    // folder stay as they are.
    if (!error && fs::create_directories(_path, error))
        fs::permissions(_path, fs::perms::owner_all, error);
    if (error)
        Fail("write to the data folder", path, error);

    // An existing lock file may open even where no new file can be made, so write access to the
    // folder is asked as well.
    File lock(_path + "/lock", O_RDWR | O_CREAT);
    if (!lock || access(_path.c_str(), W_OK) != 0)
        Fail("write to the data folder", path);
    // The system drops the lock with the process, however that ends.
    if (flock(lock.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            Fail("lock the data folder", path);
        throw PlatformError(fmt::format("Another copy of the game is already using the data folder {}.", _path));
    }
    // Without the release, the end of this constructor would close the descriptor and drop the
    // lock.
    _lock = lock.Release();
}

DataFolder::~DataFolder() {
    close(_lock);
}

std::string DataFolder::DefaultPath(std::string_view application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/{}", data, application);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/{}", home, application);
    throw PlatformError("There is no home folder to keep the saved game in; name a folder with --data-dir.");
}

std::string DataFolder::ShownPath(std::string_view path) {
    std::string_view home = std::getenv("HOME") ? std::getenv("HOME") : "";
    while (home.ends_with('/'))
        home.remove_suffix(1);
    // With the home "/home/me", "/home/me/x" becomes "~/x", while "/home/men/x" and the home
    // itself stay as they are.
    if (home.empty() || !path.starts_with(home) || path.substr(home.size(), 1) != "/")
        return std::string(path);
    return fmt::format("~{}", path.substr(home.size()));
}

std::string DataFolder::PathOf(std::string_view name) const {
    // Joining a full path replaces the left side, which is how a name that already begins with
    // Path() works. The slash in the comparison keeps "/a/save2" out of "/a/save". The folder
    // itself is refused too, so Remove cannot delete it.
    std::string path = (fs::path(_path) / name).lexically_normal().string();
    if (!path.starts_with(_path + '/') || path.size() == _path.size() + 1 || path.find('\0') != std::string::npos)
        throw PlatformError(fmt::format("\"{}\" is not inside the data folder.", name));
    return path;
}

bool DataFolder::Exists(std::string_view name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const std::string path = PathOf(name);
    const File file(path, O_RDONLY);
    if (!file && errno == ENOENT)
        return std::nullopt;
    if (!file)
        Fail("read", path);

    std::string bytes;
    std::string chunk(size_t{64} << 10, '\0');
    // Only 0, the end of the file, ends the loop; a negative count enters the body, where an
    // interruption is retried.
    while (const ssize_t count = read(file.Descriptor(), chunk.data(), chunk.size())) {
        if (count > 0)
            bytes.append(chunk, 0, count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return bytes;
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception. Partial files are left out, as their writes never finished.
    for (const auto& entry : fs::directory_iterator(folder.empty() ? _path : PathOf(folder), missing))
        if (entry.path().extension() != PartialSuffix)
            names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

void DataFolder::Replace(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    RequireRoom(name, bytes.size());
    CreateParent(path);

    // One name for the partial file, so that the next write clears away what a kill left.
    const std::string partial = path + std::string(PartialSuffix);
    // Two threads that replace the same name would otherwise write into one partial file.
    const std::scoped_lock lock(_replacing);
    const File file(partial, O_WRONLY | O_CREAT | O_TRUNC);
    // The bytes must reach the disk before the rename; otherwise the name could point to an
    // incomplete file after a power cut.
    if (!file || !file.Write(bytes) || fdatasync(file.Descriptor()) != 0 ||
        rename(partial.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may change errno.
        const std::error_code error = LastError();
        unlink(partial.c_str());
        Fail("write", path, error);
    }
}

void DataFolder::Append(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    RequireRoom(name, bytes.size());
    CreateParent(path);

    const File file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file)
        Fail("write", path);
    // Remembered for the way back: if a file of 100 bytes takes only 30 of 50 new ones, it is cut
    // to 100 again.
    const off_t sizeBefore = lseek(file.Descriptor(), 0, SEEK_END);
    if (!file.Write(bytes)) {
        const std::error_code error = LastError();
        std::ignore = ftruncate(file.Descriptor(), sizeBefore);
        Fail("write", path, error);
    }
}

void DataFolder::Remove(std::string_view name) {
    std::error_code error;
    fs::remove_all(PathOf(name), error);
    if (error)
        Fail("remove", name, error);
}

// Takes the first free number, "a.damaged-1" and then "a.damaged-2", since a rename onto an
// existing file would overwrite the earlier copy.
std::string DataFolder::SetAside(std::string_view name) {
    for (int number = 1;; ++number) {
        std::string newName = fmt::format("{}.damaged-{}", name, number);
        if (Exists(newName))
            continue;
        if (rename(PathOf(name).c_str(), PathOf(newName).c_str()) != 0)
            Fail("set aside", name);
        return newName;
    }
}

std::optional<int64_t> DataFolder::FreeBytes() const {
    // A value from 0 up is the simulated room, -2 means unknown, and -1 asks the system.
    if (const int64_t simulated = _simulatedFreeBytes; simulated >= 0)
        return simulated;
    if (_simulatedFreeBytes == UnknownFreeBytes)
        return std::nullopt;
    std::error_code error;
    const fs::space_info space = fs::space(_path, error);
    if (error)
        return std::nullopt;
    return static_cast<int64_t>(space.available);
}

// Does not ask the real disk. The simulated room is never used up: with 100 bytes, two writes of
// 60 both pass. At 0 even an empty write fails, and negative values set no limit.
void DataFolder::RequireRoom(std::string_view name, size_t size) const {
    if (const int64_t room = _simulatedFreeBytes; room == 0 || (room > 0 && std::cmp_greater(size, room)))
        Fail("write", name, std::make_error_code(std::errc::no_space_on_device));
    if (SimulatedFaults* faults = FindService<SimulatedFaults>(); faults && faults->Writes.NextFails())
        Fail("write", name, std::make_error_code(std::errc::io_error));
}

} // namespace Engine
