/*
 * Lists the files under a content folder and derives from each path the address that the rest of
 * the packer sorts them by.
 */
#include "pack/Sources.h"

#include <algorithm>

namespace Pack {

std::string SourceFile::Folder(int depth) const {
    std::size_t start = 0;
    for (std::size_t end = Address.find('/'); end != std::string::npos; end = Address.find('/', start)) {
        // Only folders count, not the last part: for texts/basic/menu, depth 0 gives texts, 1
        // gives basic and 2 nothing.
        if (depth-- == 0)
            return Address.substr(start, end - start);
        start = end + 1;
    }
    return {};
}

std::vector<SourceFile> ListSources(const std::filesystem::path& contentFolder) {
    std::vector<SourceFile> files;
    // Appending an empty name ends the path in a slash, whether or not it had one.
    const auto rootLength = (contentFolder / "").native().size();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder)) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().native().substr(rootLength);
        files.push_back({entry.path(), name.substr(0, name.size() - entry.path().extension().native().size())});
    }
    // Directories are walked in no fixed order; sorting keeps fingerprints and packing order
    // repeatable.
    std::ranges::sort(files, {}, [](const SourceFile& file) -> const std::string& { return file.Path.native(); });
    return files;
}

} // namespace Pack
