/*
 * Splits CSV text into rows by eating it from the front: the cell helpers shorten the caller's
 * view past what they read, and the row loop then looks at the separator left there. The line
 * number travels along, because a quoted cell may span several lines.
 */
#include "pack/Csv.h"

#include "engine/content/ContentError.h"

#include <algorithm>

namespace Pack {

namespace {

std::string TakeQuoted(std::string_view& text, int line) {
    std::string cell;
    while (true) {
        const auto close = text.find('"', 1);
        if (close == std::string_view::npos)
            throw Engine::ContentError("line {}: a quote is never closed", line);
        cell += text.substr(1, close - 1);
        text.remove_prefix(close + 1);
        if (!text.starts_with('"'))
            return cell;
        // Two quotes in a row stand for one: "a""b" gives a"b, taken in two rounds.
        cell += '"';
    }
}

std::string TakeCell(std::string_view& text, int& line) {
    std::string cell = text.starts_with('"') ? TakeQuoted(text, line) : std::string();
    line += static_cast<int>(std::ranges::count(cell, '\n'));
    const std::string_view rest = text.substr(0, text.find_first_of(",\n"));
    text.remove_prefix(rest.size());
    return cell.append(rest, 0, rest.size() - rest.ends_with('\r'));
}

} // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) {
    if (constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    std::vector<CsvRow> rows;
    for (int line = 1; !text.empty(); ++line) {
        CsvRow row{line};
        for (bool more = true; more;) {
            // A comma at the end of a line still opens a cell, so "a," gives two cells, the second
            // empty.
            row.Cells.push_back(TakeCell(text, line));
            more = text.starts_with(',');
            text.remove_prefix(text.empty() ? 0 : 1);
        }
        if (row.Cells.size() > 1 || !row.Cells.front().empty())
            rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace Pack
