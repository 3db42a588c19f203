/*
 * Keeps each result as a file named by its hash, and notes every hash asked for, so that pruning
 * can drop the others.
 */
#include "pack/WorkCache.h"

#include "engine/content/ContentFiles.h"

namespace Pack {

std::string WorkCache::Get(const std::string& hash, const std::function<std::string()>& make) {
    {
        const std::scoped_lock lock(_mutex);
        _used.insert(hash);
    }
    if (std::filesystem::exists(_folder / hash))
        return Engine::ReadContentFile(_folder / hash);
    // Made outside the lock, so that other threads can get or make theirs meanwhile.
    std::string bytes = make();
    const std::scoped_lock lock(_mutex);
    Engine::WriteContentFile(_folder / hash, bytes);
    return bytes;
}

void WorkCache::Prune() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        const std::string name = entry.path().filename();
        // Files whose names are not content hashes stay.
        if (Engine::IsContentHash(name) && !_used.contains(name))
            std::filesystem::remove(entry);
    }
}

} // namespace Pack
