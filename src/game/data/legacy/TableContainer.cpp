/*
 * Decides which file names a table is read from and tries them in turn, leaving the reading itself
 * to ReadFile in the derived classes. A finished load sets _loaded, which makes further loads
 * return at once until Unload.
 */
#include "game/data/legacy/TableContainer.h"

namespace Data {
namespace {

constexpr int MostPieces = 100;

void LogLoadFailure(const std::string& name) {
    DebugLog::LogFormat("Table Data Load Failed , TableFileName ({0})", name);
}

}

void TableFileReader::Load(const std::string& specifiedName) {
    if (_loaded)
        return;
    const std::string name = specifiedName.empty() ? TableFileName() : specifiedName;
    // The fallback is skipped when the default name is the one that has just failed.
    if (!LoadInternal(name) && name != TableFileName())
        LoadInternal(TableFileName());
    OnLoaded();
    _loaded = true;
}

void TableFileReader::LoadEach(const std::vector<std::string>& names) {
    if (_loaded)
        return;
    // Returns before _loaded is set, so a later call tries again.
    if (names.empty())
        return LogLoadFailure(TableFileName());
    for (const std::string& name : names) {
        const std::string path = TableFileName() + name + ".json";
        const std::string fileName = path.substr(path.rfind('/') + 1);
        if (fileName.find(TableFileName()) != std::string::npos)
            LoadFrom(fileName);
    }
    OnLoaded();
    _loaded = true;
}

void TableFileReader::Unload() {
    _loaded = false;
    ClearEntries();
}

void TableFileReader::OnLoaded() {
    DebugLog::LogFormat("OnLoaded Table Data, Path({0}), Count({1})", TableFileName(), EntryCount());
}

bool TableFileReader::LoadInternal(const std::string& tableName) {
    if (LoadFrom(tableName))
        return true;
    // For Stage.json this is 5, which gives Stage1.json. Without a dot rfind returns npos, and the
    // minimum puts the number at the end.
    const auto extension = std::min(tableName.rfind('.'), tableName.size());
    int read = 0;
    // Numbers start at 1 and the first gap ends the search: with pieces 1, 2 and 4, only 1 and 2
    // are read.
    while (read < MostPieces && LoadFrom(std::string(tableName).insert(extension, std::to_string(read + 1))))
        ++read;
    return read > 0;
}

bool TableFileReader::LoadFrom(const std::string& tableName) {
    const bool read = ReadFile(tableName);
    if (!read)
        LogLoadFailure(tableName);
    return read;
}

}
