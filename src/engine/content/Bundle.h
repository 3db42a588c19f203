#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct zip;

namespace Engine {

// An open archive of packed assets. Throws ContentError, naming the file.
class Bundle {
public:
    struct Entry {
        std::string Name;
        std::string_view Bytes;
        bool Compress = true;
    };

    // The same entries always give the same bytes.
    static std::string Build(std::span<const Entry> entries);

    explicit Bundle(const std::filesystem::path& file);

    std::string Read(const std::string& entry) const;

private:
    std::string _file;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

} // namespace Engine
