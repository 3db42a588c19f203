#pragma once

#include "engine/core/OrderedMap.h"
#include "kit/common/JsonHelper.h"
#include "kit/tables/ITable.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

namespace Ostrel {

// Records by key, in row order; of two rows with one key the first wins. Rows are shared, so one that is held stays
// good when its table is reloaded. A table's description lists `_keys` and `_values`.
template <class TKey, class TValue>
class KeyValueTable : public ITable {
public:
    using Row = std::shared_ptr<const TValue>;
    using Rows = Engine::OrderedMap<TKey, Row>;
    // Whether two keys are the same. With one, a look-up walks the rows.
    using KeyComparer = std::function<bool(const TKey&, const TKey&)>;

    // Null for an absent key.
    Row GetValue(const TKey& key) const {
        const auto found = Locate(*dataContainer, key);
        return found == dataContainer->end() ? nullptr : found->second;
    }
    Row operator[](const TKey& key) const { return GetValue(key); }
    bool TryGetValue(const TKey& key, Row& record) const { return (record = GetValue(key)) != nullptr; }
    bool ContainsKey(const TKey& key) const { return GetValue(key) != nullptr; }

    int Count() const { return static_cast<int>(dataContainer->size()); }
    auto Keys() const { return std::views::keys(*dataContainer); }
    auto Values() const { return std::views::values(*dataContainer); }
    auto begin() const { return dataContainer->begin(); }
    auto end() const { return dataContainer->end(); }

    // The first row that passes, or null.
    Row Find(auto predicate) const {
        const auto found = std::ranges::find_if(*this, [&](const auto& entry) { return predicate(*entry.second); });
        return found == end() ? nullptr : found->second;
    }

    std::vector<Row> FindAll(auto predicate) const {
        std::vector<Row> rows;
        std::ranges::copy_if(Values(), std::back_inserter(rows), [&](const Row& row) { return predicate(*row); });
        return rows;
    }

    static bool IsDisplayable(const std::ranges::sized_range auto& list) { return std::size(list) < 500; }

    void InitializeFromJsonData(std::string_view text) override { OnInitializeFromJsonData(text); }
    std::any GetTable() const override { return dataContainer; }

    void SetTable(const std::any& payload) override {
        const auto* rows = std::any_cast<std::shared_ptr<const Rows>>(&payload);
        dataContainer = rows ? *rows : std::make_shared<Rows>();
    }

    // Fills the stored form from the live rows, before the table is written out.
    void OnBeforeSerialize() {
        _keys.clear();
        _values.clear();
        for (const auto& [key, row] : *this) {
            _keys.push_back(key);
            _values.push_back(*row);
        }
    }

    void OnLoaded() override {
        auto rows = std::make_shared<Rows>();
        for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i)
            Insert(*rows, _keys[i], std::move(_values[i]));
        dataContainer = std::move(rows);
        _keys.clear();
        _values.clear();
    }

protected:
    explicit KeyValueTable(TKey TValue::* keyField, KeyComparer comparer = {})
        : keyFieldInfo(keyField), _comparer(std::move(comparer)) {}

    virtual void OnInitializeFromJsonData(std::string_view text) {
        auto rows = std::make_shared<Rows>();
        for (TValue& record : JsonHelper::GetJSONArray<TValue>(text).value_or(std::vector<TValue>())) {
            const TKey key = record.*keyFieldInfo;
            if constexpr (std::is_same_v<TKey, std::string>) {
                if (key.empty())
                    continue;
            }
            Insert(*rows, key, std::move(record));
        }
        dataContainer = std::move(rows);
    }

    // The stored form: two parallel lists.
    std::vector<TKey> _keys;
    std::vector<TValue> _values;

private:
    typename Rows::const_iterator Locate(const Rows& rows, const TKey& key) const {
        if (!_comparer)
            return rows.find(key);
        return std::ranges::find_if(rows, [&](const auto& entry) { return _comparer(entry.first, key); });
    }

    void Insert(Rows& rows, const TKey& key, TValue record) const {
        if (Locate(rows, key) == rows.end())
            rows.try_emplace(key, std::make_shared<TValue>(std::move(record)));
    }

    std::shared_ptr<const Rows> dataContainer = std::make_shared<Rows>();
    TKey TValue::* keyFieldInfo;
    KeyComparer _comparer;
};

template <class T>
class ValueOnlyTable : public ITable {
public:
    void InitializeFromJsonData(std::string_view text) override { OnInitializeFromJsonData(text); }
    std::any GetTable() const override { return Value; }

    void SetTable(const std::any& payload) override {
        const T* value = std::any_cast<T>(&payload);
        Value = value ? *value : T{};
    }

    T Value{};

protected:
    virtual void OnInitializeFromJsonData(std::string_view text) { Value = JsonHelper::ToObject<T>(text); }
};

}

namespace KeyValueTableExtension {

// Null for an absent key. Takes a table's property, and throws while that is not loaded.
auto GetValue(const auto& table, const auto& key) {
    return table->GetValue(key);
}

}
