/*
 * Keeps four sections of preferences in memory, backed by one SQLite table. Open loads the rows
 * through Load and ReadRow, which verify or decrypt them according to the section's protection.
 * Changes touch memory and mark their keys; Commit or Save then leads to Write, which lets each
 * section write its marked keys within one transaction. The marks are cleared after that
 * transaction succeeds, so a failed one is repeated in full.
 */
#include "engine/platform/SaveStore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view SaveFile = "save.db";

// In the order of PreferenceValue's alternatives.
constexpr std::array<std::string_view, 5> TypeNames{"bool", "int", "long", "float", "text"};

// The whole text must be one number that fits T: "12x", an empty text or a value out of range
// gives nothing.
template <class T>
std::optional<PreferenceValue> ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::optional<PreferenceValue> ParseValue(std::string_view type, std::string_view text) {
    if (type == "bool" && (text == "true" || text == "false"))
        return text == "true";
    if (type == "int")
        return ParseNumber<int32_t>(text);
    if (type == "long")
        return ParseNumber<int64_t>(text);
    if (type == "float")
        return ParseNumber<float>(text);
    if (type == "text")
        return std::string(text);
    return std::nullopt;
}

// Ties a protected value to its place, as in "int Coins". A value copied to another key, or given
// another type, no longer matches its check value.
std::string Context(std::string_view type, std::string_view key) {
    return fmt::format("{} {}", type, key);
}

} // namespace

// Setting the value that is already there marks nothing, so code may set the same value each frame
// without causing a write.
void SaveStore::Section::Set(std::string_view key, PreferenceValue value) {
    if (const auto found = _values.find(key); found != _values.end() && found->second == value)
        return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.emplace(key);
}

void SaveStore::Section::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        // Marked before the erase, since the caller's key may be a view into the very entry that
        // goes away.
        _changed.emplace(key);
        _values.erase(found);
    }
}

void SaveStore::Section::DeleteAll() {
    // The keys are noted before the values go; WriteChanges needs them to know which rows to
    // delete.
    for (const auto& [key, value] : _values)
        _changed.insert(key);
    _values.clear();
}

// Expects the columns in the order of Load's SELECT: key, type, value, check value. On false the
// section's values are unchanged, and Load sets the row aside.
bool SaveStore::Section::ReadRow(Database::Row row) {
    const std::string_view key = row[0];
    const std::string_view type = row[1];
    std::optional<std::string> text(row[2]);
    if (_protection == Protection::CheckValue && row[3] != _store._key.CheckValue(Context(type, key), *text))
        return false;
    if (_protection == Protection::Encryption)
        text = _store._key.Decrypt(Context(type, key), *text);

    // No text here means that decryption failed, which counts as unreadable just like a value that
    // does not parse.
    std::optional<PreferenceValue> value = text ? ParseValue(type, *text) : std::nullopt;
    if (value)
        _values.emplace(key, std::move(*value));
    return value.has_value();
}

// Runs inside Write's transaction. It leaves the marks in place, because the transaction can still
// fail after this returns.
void SaveStore::Section::WriteChanges() {
    Database& database = *_store._database;
    for (const std::string& key : _changed) {
        const auto found = _values.find(key);
        // A marked key without a value was deleted since the last write.
        if (found == _values.end()) {
            database.Run("DELETE FROM preferences WHERE section = ? AND key = ?", {_name, key});
            continue;
        }
        // The variant's index picks the name: an int32_t is alternative 1 and is stored as "int",
        // which ParseValue turns back into the same type.
        const std::string_view type = TypeNames[found->second.index()];
        // Booleans are written as true or false, and floats with enough digits to read back as the
        // same number.
        std::string text = std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
        std::string check;
        if (_protection == Protection::CheckValue)
            check = _store._key.CheckValue(Context(type, key), text);
        if (_protection == Protection::Encryption)
            text = _store._key.Encrypt(Context(type, key), text);
        database.Run("REPLACE INTO preferences VALUES (?, ?, ?, ?, ?)", {_name, key, type, text, check});
    }
}

SaveStore::SaveStore(DataFolder& folder) : _folder(folder), _key(folder) {
    try {
        Open();
    } catch (const DatabaseError& error) {
        // Other failures, such as a file that cannot be opened, say nothing about the contents, so
        // they go to the caller and the saved game stays where it is.
        if (!error.Damaged)
            throw;
        if (_database)
            _database->KeepAsEvidence();
        // Closes the database before its files are moved.
        _database.reset();
        // The journal goes first: left behind, it would be replayed into the new file.
        if (const std::string journal = fmt::format("{}-wal", SaveFile); _folder.Exists(journal))
            _folder.SetAside(journal);
        _health.SetAsidePath = _folder.PathOf(_folder.SetAside(SaveFile));
        Log::Error("The saved game is damaged; it was set aside as {} and a new one was started.",
                   _health.SetAsidePath);
        Open();
    }
}

// Runs a second time after a damaged file was set aside, so it must not rely on what the first run
// left behind.
void SaveStore::Open() {
    // SQLite would make the file readable by everyone.
    if (!_folder.Exists(SaveFile))
        _folder.Append(SaveFile, "");
    Database& database = _database.emplace(_folder.PathOf(SaveFile));
    database.Run("PRAGMA locking_mode = EXCLUSIVE");
    // SQLite answers with a single row "ok" for a sound file and with descriptions of the problems
    // otherwise. The first of these is thrown as damage, which makes the constructor start a new
    // file.
    database.Run("PRAGMA integrity_check", {}, [](Database::Row row) {
        if (row[0] != "ok")
            throw DatabaseError(std::string(row[0]), true);
    });
    // With a write-ahead log a commit survives a kill without waiting for the disk.
    database.Run("PRAGMA journal_mode = WAL");
    // In this mode the log is not synced at each commit, so a power cut can take the latest ones.
    // Save asks Write for a flush for that reason.
    database.Run("PRAGMA synchronous = NORMAL");
    // Has to be asked before the table is created below, after which it would be found in a new
    // file too.
    bool isEmpty = true;
    database.Run("SELECT 1 FROM sqlite_master WHERE name = 'preferences'", {}, [&](Database::Row) { isEmpty = false; });
    database.Transact([&] {
        database.Run("CREATE TABLE IF NOT EXISTS preferences (section TEXT, key TEXT, type TEXT, value TEXT, "
                     "check_value TEXT, PRIMARY KEY (section, key)) WITHOUT ROWID");
        // Has no primary key, so the same key can be set aside more than once. The columns match
        // those of preferences in order, as Load copies whole rows.
        database.Run("CREATE TABLE IF NOT EXISTS set_aside (section, key, type, value, check_value)");
        // Counted over the protected sections together. With 30 checked and 2 secret rows, 32
        // unreadable ones mean a lost game, while 31 do not. Without protected rows there is
        // nothing to lose.
        int protectedRows = 0;
        int unreadable = 0;
        for (Section* section : Sections()) {
            const auto [rows, damaged] = Load(*section);
            if (section->_protection != Protection::None) {
                protectedRows += rows;
                unreadable += damaged;
            }
        }
        // None of the protected values read under this key: it is missing, short or another install's, so the
        // player's game starts over. A few edited values, with the rest intact, are not a lost game.
        if (protectedRows > 0 && unreadable == protectedRows) {
            _health.SetAsidePath = _folder.PathOf(SaveFile);
            _health.IsKeptInside = true;
        }
    });
    _key.Keep(_folder);
    // The key is kept only once the file is there, so a key beside no file, or an empty one, is a game that was lost.
    if (isEmpty && _key.WasFound() && _health.SetAsidePath.empty()) {
        // After damage the new file is empty as well, but then SetAsidePath already tells the
        // player what happened.
        _health.IsMissing = true;
        Log::Error("The saved game is gone or empty; a new one was started.");
    }
}

std::pair<int, int> SaveStore::Load(Section& section) {
    // A first Open that failed midway may have left values from the damaged file.
    section._values.clear();
    // Collected first and moved once the SELECT is done, so that the table does not change while
    // it is being read.
    std::vector<std::string> damagedKeys;
    int rows = 0;
    _database->Run("SELECT key, type, value, check_value FROM preferences WHERE section = ?", {section._name},
                   [&](Database::Row row) {
                       ++rows;
                       if (!section.ReadRow(row))
                           damagedKeys.emplace_back(row[0]);
                   });
    for (const std::string& key : damagedKeys) {
        // Copy and delete share Open's transaction, so an interruption cannot lose the row between
        // them.
        _database->Run("INSERT INTO set_aside SELECT * FROM preferences WHERE section = ? AND key = ?",
                       {section._name, key});
        _database->Run("DELETE FROM preferences WHERE section = ? AND key = ?", {section._name, key});
        Log::Error("The saved value {} is damaged or was edited; it was set aside.", key);
    }
    return {rows, static_cast<int>(damagedKeys.size())};
}

void SaveStore::Commit() {
    if (std::ranges::any_of(Sections(), [](const Section* section) { return !section->_changed.empty(); }))
        Write(false);
}

bool SaveStore::Write(bool flush) {
    try {
        _folder.RequireRoom(SaveFile, 1);
        _database->Transact([&] {
            for (Section* section : Sections())
                section->WriteChanges();
        });
        // Reached only when the transaction went through. Had it thrown, the marks would remain
        // and the next Commit would write the same keys again.
        for (Section* section : Sections())
            section->_changed.clear();
        if (flush)
            _database->Flush();
        _health.WriteError.clear();
    } catch (const PlatformError& error) {
        // Less than 1 MiB (1,048,576 bytes) free counts as a full disk. When the free space is
        // unknown, the failure is not blamed on it.
        constexpr int64_t LeastRoom = int64_t{1} << 20;
        const std::optional<int64_t> room = _folder.FreeBytes();
        _health.IsDiskFull = room && *room < LeastRoom;
        // Every frame tries again, but one report is enough.
        if (std::exchange(_health.WriteError, error.what()).empty())
            Log::Error("The game is not being saved: {}", error.what());
    }
    return _health.WriteError.empty();
}

} // namespace Engine
