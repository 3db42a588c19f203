#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pack {

struct CsvRow {
    int Line = 0;
    std::vector<std::string> Cells;
};

// A cell in double quotes may hold commas, line breaks and doubled quotes. Blank lines are skipped.
// Throws on a quote that is never closed.
std::vector<CsvRow> ParseCsv(std::string_view text);

} // namespace Pack
