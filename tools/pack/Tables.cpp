/*
 * Turns CSV files into table and text assets. Table cells are converted by the field types of the
 * record class that the file name leads to, and tried on a scratch record before they are kept.
 * Text files are merged into one asset for each category and language. Both go through ReadRows,
 * which guarantees as many cells as columns, and both enter their keys in the shared index, which
 * is how duplicates across files are found.
 */
#include "pack/Tables.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Asset.h"
#include "engine/core/Json.h"
#include "pack/Csv.h"

namespace Pack {

using namespace Engine;

namespace {

constexpr char ListSeparator = ';';

// The rows under the header, without those that have another number of cells.
std::vector<CsvRow> ReadRows(const SourceFile& file, std::vector<std::string>& header, Problems& problems) {
    std::vector<CsvRow> rows = ParseCsv(ReadContentFile(file.Path));
    if (rows.empty())
        throw ContentError("it has no header");
    header = std::move(rows.front().Cells);
    rows.erase(rows.begin());
    // The removal test also reports, as it sees each row once. Callers may then index the cells of
    // a row by column without checking.
    std::erase_if(rows, [&](const CsvRow& row) {
        if (row.Cells.size() != header.size()) {
            problems.Add(file.Path.native(),
                         fmt::format("line {}: {} cells under {} columns", row.Line, row.Cells.size(), header.size()));
        }
        return row.Cells.size() != header.size();
    });
    return rows;
}

// What does not fit the type stays text, for the reader to complain about.
Json CellValue(std::string_view cell, const Type& type) {
    // In a list of numbers, "1;2;3" becomes [1,2,3], and a separator at the end adds no element.
    // An empty part between two separators does count as an element.
    if (const auto* list = type.As<Shape::List>()) {
        Json elements = Json::array();
        while (!cell.empty()) {
            const auto end = std::min(cell.find(ListSeparator), cell.size());
            elements.push_back(CellValue(cell.substr(0, end), list->Element()));
            cell.remove_prefix(std::min(end + 1, cell.size()));
        }
        return elements;
    }
    // Text must not be parsed, or the name "12" would turn into a number.
    if (type.As<Shape::Text>() || type.As<Shape::Enum>())
        return cell;
    // Parsing without exceptions marks a failure as discarded, and the cell is then kept as a
    // string, which ReadField gets to judge.
    Json value = Json::parse(cell, nullptr, false);
    return value.is_discarded() ? Json(cell) : value;
}

const Type& RecordOf(const std::string& tableName) {
    const Type* table = Type::Find(tableName, &Asset::StaticType());
    // A table class keeps its rows in a list field called _values. An unknown class, a missing
    // field and a field that is no list all end in the same error.
    const Field* values = table ? table->FindField("_values") : nullptr;
    const auto* list = values ? values->ValueType().As<Shape::List>() : nullptr;
    if (!list)
        throw ContentError("no table class is named {}", tableName);
    const auto* shared = list->Element().As<Shape::Shared>();
    // Rows may be held through a shared pointer; the columns belong to the record behind it.
    return shared ? shared->Element() : list->Element();
}

// Cells hold a line break as \n, so that a text stays on one line.
std::string Unescaped(std::string text) {
    // The search goes on behind the break just written, which is one character where there were
    // two.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

void StageTable(const SourceFile& file, Stage& stage, KeyIndex& index, Problems& problems) {
    const std::string name = file.Path.stem();
    const Type& record = RecordOf(name);
    std::vector<std::string> header;
    const std::vector<CsvRow> rows = ReadRows(file, header, problems);

    std::vector<const Field*> columns;
    for (const std::string& column : header) {
        // An unknown column stays in the list as null, so that positions still match those of the
        // cells.
        if (!columns.emplace_back(record.FindField(column)))
            problems.Add(file.Path.native(), fmt::format("{} has no field \"{}\"", record.ShortName(), column));
    }

    // Values are read into this record only to see whether they fit; what is packed is the JSON.
    // One record serves every row.
    const std::shared_ptr<void> scratch = record.Create();
    Json keys = Json::array();
    Json values = Json::array();
    std::set<std::string>& knownKeys = index.Rows[name];
    for (const CsvRow& row : rows) {
        const auto complain = [&](std::string_view problem) {
            problems.Add(file.Path.native(), fmt::format("line {}: {}", row.Line, problem));
        };
        Json fields = Json::object();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // An empty cell leaves its field out of the JSON altogether.
            if (!columns[i] || row.Cells[i].empty())
                continue;
            try {
                Json value = CellValue(row.Cells[i], columns[i]->ValueType());
                // The value is stored only after it has been read without an error. A bad cell
                // costs the row that one field, and the row is still kept if its key is good.
                JsonReader().ReadField(*columns[i], scratch.get(), value);
                fields[header[i]] = std::move(value);
            } catch (const JsonError& error) {
                complain(error.what());
            }
        }
        // The first column is the key. A row is dropped if that cell is empty, does not fit its
        // type or stands under an unknown column. Of rows with equal keys, the first stays.
        if (!fields.contains(header.front())) {
            complain(fmt::format("{}: the row has no key", header.front()));
        } else if (!knownKeys.insert(row.Cells.front()).second) {
            complain(fmt::format("{}: an earlier row has the key {}", header.front(), row.Cells.front()));
        } else {
            // Keys and values grow together, so the same position in both lists belongs to one
            // row. Under "id,name", the row "3,Sword" adds 3 and {"id":3,"name":"Sword"}. The key
            // is copied before the fields are moved away.
            keys.push_back(fields[header.front()]);
            values.push_back(std::move(fields));
        }
    }

    // Dumped before the values move into the table. The two assets below share an address and
    // differ in kind.
    const std::string text = values.dump();
    Json table{{"$type", name}};
    table["_keys"] = std::move(keys);
    table["_values"] = std::move(values);
    stage.push_back({{file.Address, "Settings", table.dump(), "tables", name}, file.Path});
    // The same rows for the table service's JSON back end.
    stage.push_back({{file.Address, "Text", text, "tables"}, file.Path});
}

void StageTexts(std::span<const SourceFile> files, Stage& stage, KeyIndex& index, Problems& problems) {
    std::map<std::pair<std::string, std::string>, Json> tables;
    std::vector<std::string> columns;
    for (const SourceFile& file : files) {
        try {
            const std::string category = file.Folder(1);
            std::vector<std::string> header;
            const std::vector<CsvRow> rows = ReadRows(file, header, problems);
            if (category.empty())
                throw ContentError("it belongs in the folder of a category, such as texts/basic");
            if (columns.empty())
                columns = header;
            // The heading over the keys may differ, but the languages must agree in number, order
            // and spelling with the header kept from an earlier file.
            if (!std::equal(header.begin() + 1, header.end(), columns.begin() + 1, columns.end()))
                throw ContentError("its languages are not those of {}", files.front().Path.native());

            for (const auto& [line, cells] : rows) {
                const std::string& key = cells.front();
                // Text keys are unique across all categories, not just within one, and the first
                // definition is kept.
                if (!index.TextKeys.insert(key).second) {
                    problems.Add(file.Path.native(), fmt::format("{}: the key is defined twice", key));
                    continue;
                }
                for (std::size_t i = 1; i < cells.size(); ++i) {
                    if (cells[i].empty())
                        problems.Add(file.Path.native(), fmt::format("{}: it has no {} text", key, header[i]));
                    // The index gets the text as written, with \n still as two characters; the
                    // packed table gets the real line break.
                    index.Texts.emplace_back(fmt::format("{}: {}", file.Path.native(), key), cells[i]);
                    // A new entry of the map starts as null, and the first push_back makes it an
                    // array.
                    tables[{category, header[i]}].push_back({{"LocalizeKey", key}, {"value", Unescaped(cells[i])}});
                }
            }
        } catch (const std::exception& error) {
            problems.Add(file.Path.native(), error.what());
        }
    }

    for (const auto& [name, entries] : tables) {
        const auto& [category, language] = name;
        // The category cannot be empty here, since such files were refused before they added an
        // entry.
        const auto initial = static_cast<char>(std::toupper(static_cast<unsigned char>(category.front())));
        // Category basic and language En give texts/LocalizeBasicEnTable, in the bundle
        // texts-basic.
        const std::string address = fmt::format("texts/Localize{}{}{}Table", initial, category.substr(1), language);
        // Bytes that are not valid UTF-8 are replaced; by default dump would throw, and no try
        // surrounds this loop.
        const std::string text = entries.dump(-1, ' ', false, Json::error_handler_t::replace);
        // Several files may feed one table, so the address stands in as the file to blame.
        stage.push_back({{address, "Text", text, "texts-" + category}, address});
    }
}

} // namespace Pack
