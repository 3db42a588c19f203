#pragma once

#include "game/data/legacy/DataContainer.h"
#include "game/data/legacy/JsonLoader.h"

namespace Data {

class ITableDataContainer {
public:
    virtual ~ITableDataContainer() = default;

    virtual std::string TableFileName() const = 0;
    virtual bool Loaded() const = 0;
    virtual void SetDirectoryPath(std::string path) = 0;
    virtual void Load(const std::string& tableName) = 0;
    virtual void Unload() = 0;
};

// Finds a table's files and has them read, once until Unload.
class TableFileReader : public ITableDataContainer {
public:
    bool Loaded() const override { return _loaded; }
    void SetDirectoryPath(std::string path) override { _dataLoader.SetDirectoryPath(std::move(path)); }

    // Reads the file of that name, or else its numbered pieces (Stage1.json, Stage2.json...), or else those of
    // TableFileName. The table counts as loaded even when there were none.
    void Load(const std::string& specifiedName) override;
    void Unload() override;

protected:
    // False when there was nothing to read.
    virtual bool ReadFile(const std::string& fileName) = 0;
    virtual int EntryCount() const = 0;
    virtual void ClearEntries() = 0;
    virtual void OnLoaded();

    // Reads TableFileName + name + ".json" for each name.
    void LoadEach(const std::vector<std::string>& names);

    template <class T>
    std::optional<T> ReadAs(const std::string& fileName) {
        DataLoadResult result{};
        return _dataLoader.Load<T>(fileName, result);
    }

private:
    bool LoadInternal(const std::string& tableName);
    bool LoadFrom(const std::string& tableName);

    JsonLoader _dataLoader;
    bool _loaded = false;
};

// From files that each hold a list of records.
template <class TKey, class TValue>
class BaseTableDataContainer : public BaseDataContainer<TKey, TValue>, public TableFileReader {
private:
    bool ReadFile(const std::string& fileName) override {
        const auto records = ReadAs<std::vector<std::shared_ptr<TValue>>>(fileName);
        if (!records)
            return false;
        for (const auto& record : *records)
            this->AddData(record);
        return true;
    }

    int EntryCount() const override { return this->Count(); }
    void ClearEntries() override { this->Clear(); }
};

// One table spread over a file for each area.
template <class TKey, class TValue>
class MultiTableDataContainer : public BaseTableDataContainer<TKey, TValue> {
public:
    void Load(const std::string& /*tableName*/) override { this->LoadEach(_names); }

protected:
    std::vector<std::string> _names{"Bus",       "Class",      "Common", "Inbox",      "Lab",         "Lobby",
                                    "Login",     "Parts_Name", "Shop",   "Slot",       "Tutorial",    "Unit_Desc",
                                    "Unit_name", "Unit_Speed", "System", "Unit_Range", "Unit_ATKSPD", "Onelink"};
};

// From files that each map keys to lists of records. A key that several files have gets all their records.
template <class TKey, class TValue>
class BaseTableListDataContainer : public IDataContainer<TKey, std::vector<TValue>>, public TableFileReader {
public:
    using List = std::vector<TValue>;

    std::shared_ptr<List> GetData(const TKey& key) const override {
        return _container.contains(key) ? _container.at(key) : nullptr;
    }
    void AddData(std::shared_ptr<List> /*value*/) override {}

private:
    bool ReadFile(const std::string& fileName) override {
        const auto lists = ReadAs<Engine::OrderedMap<TKey, List>>(fileName);
        if (!lists)
            return false;
        for (const auto& [key, records] : *lists) {
            List& merged = *_container.try_emplace(key, std::make_shared<List>()).first->second;
            merged.insert(merged.end(), records.begin(), records.end());
        }
        return true;
    }

    int EntryCount() const override { return static_cast<int>(_container.size()); }
    void ClearEntries() override { _container.clear(); }

    Engine::OrderedMap<TKey, std::shared_ptr<List>> _container;
};

}
