#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace Pack {

// Costly results, kept between runs under the hash of what they were made from. Safe to share between threads.
class WorkCache {
public:
    explicit WorkCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::string Get(const std::string& hash, const std::function<std::string()>& make);
    // Deletes what this run did not get.
    void Prune();

private:
    std::filesystem::path _folder;
    std::mutex _mutex;
    std::set<std::string> _used;
};

} // namespace Pack
