#pragma once

#include "engine/platform/Database.h"
#include "engine/platform/InstallKey.h"
#include "engine/platform/Preferences.h"

#include <array>
#include <optional>
#include <set>
#include <utility>

namespace Engine {

// All preference stores, in one database so that they commit together. Values are read once and then served from
// memory. What is damaged, the file or a single row, is set aside and reported, never deleted.
class SaveStore {
public:
    enum class Protection { None, CheckValue, Encryption };

    class Section final : public Preferences {
    public:
        Section(SaveStore& store, std::string_view name, Protection protection)
            : _store(store), _name(name), _protection(protection) {}

        const Values& All() const override { return _values; }
        void Set(std::string_view key, PreferenceValue value) override;
        void DeleteKey(std::string_view key) override;
        void DeleteAll() override;
        bool Save() override { return _store.Write(true); }

    private:
        friend SaveStore;

        bool ReadRow(Database::Row row);
        void WriteChanges();

        SaveStore& _store;
        std::string_view _name;
        Protection _protection;
        Values _values;
        std::set<std::string> _changed;
    };

    explicit SaveStore(DataFolder& folder);

    // Once a frame. Costs nothing when nothing changed. After a failure each frame tries again, with all that waits.
    void Commit();
    const SavedGameHealth& Health() const { return _health; }

    Section Plain{*this, "plain", Protection::None};
    Section Checked{*this, "checked", Protection::CheckValue};
    Section Secret{*this, "secret", Protection::Encryption};
    Section System{*this, "system", Protection::None};

private:
    std::array<Section*, 4> Sections() { return {&Plain, &Checked, &Secret, &System}; }
    void Open();
    // How many rows the section had, and how many of them could not be read.
    std::pair<int, int> Load(Section& section);
    bool Write(bool flush);

    DataFolder& _folder;
    InstallKey _key;
    std::optional<Database> _database;
    SavedGameHealth _health;
};

} // namespace Engine
