#pragma once

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace Pack {

// Everything found wrong with the sources, each once, sorted by file.
class Problems {
public:
    void Add(std::string_view file, std::string_view message) {
        const std::scoped_lock lock(_mutex);
        _lines.insert(fmt::format("{}: {}", file, message));
    }

    const std::set<std::string>& Lines() const { return _lines; }

private:
    std::mutex _mutex;
    std::set<std::string> _lines;
};

} // namespace Pack
