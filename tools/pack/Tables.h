#pragma once

#include "pack/Problems.h"
#include "pack/Sources.h"

#include <map>
#include <set>
#include <span>

namespace Pack {

// What other content may refer to.
struct KeyIndex {
    std::map<std::string, std::set<std::string>, std::less<>> Rows;
    std::set<std::string> TextKeys;
    // Every translated text, after its file and key.
    std::vector<std::pair<std::string, std::string>> Texts;
};

// A CSV named after its table class. The header names the record's fields; the first column is the key.
void StageTable(const SourceFile& file, Stage& stage, KeyIndex& index, Problems& problems);

// Merges the CSVs of texts/<category>/ into one table for each category and language.
void StageTexts(std::span<const SourceFile> files, Stage& stage, KeyIndex& index, Problems& problems);

} // namespace Pack
