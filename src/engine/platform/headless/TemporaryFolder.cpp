/*
 * Makes a uniquely named folder under the system's temporary one and removes it on destruction.
 */
#include "engine/platform/headless/TemporaryFolder.h"

#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {

TemporaryFolder::TemporaryFolder() : _path((std::filesystem::temp_directory_path() / "brimlet-XXXXXX").string()) {
    // mkdtemp writes the name it chose over the X's in _path itself.
    if (!mkdtemp(_path.data()))
        throw PlatformError("Cannot make a temporary folder.");
}

TemporaryFolder::~TemporaryFolder() {
    // Errors are dropped, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
