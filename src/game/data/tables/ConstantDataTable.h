#pragma once

#include "engine/core/Utf8.h"
#include "game/data/tables/Records.h"
#include "kit/tables/KeyValueTable.h"

#include <functional>
#include <optional>

namespace Brimlet::Data {

// Tuning values by name. A missing row, or one that does not parse, gives the caller's default without a word.
class ConstantDataTable final : public Ostrel::KeyValueTable<std::string, ConstantDataTableRecord> {
public:
    // A ConstantKey, or the name of a constant that has none.
    struct Key {
        Key(ConstantKey key) : Name(Engine::EnumName(key)) {}
        Key(const char* name) : Name(name) {}
        Key(std::string name) : Name(std::move(name)) {}

        std::string Name;
    };

    ENGINE_OBJECT(ConstantDataTable);
    ConstantDataTable() : KeyValueTable(&ConstantDataTableRecord::Key) {}

    int GetInt(const Key& key, int defaultValue = 0) const;
    std::int64_t GetLong(const Key& key, std::int64_t defaultValue = 0) const;
    bool GetBool(const Key& key, bool defaultValue = false) const;
    float GetFloat(const Key& key, float defaultValue = 0) const;
    std::string GetString(const Key& key, std::string defaultValue = {}) const;

    // By the member's exact name.
    template <class T>
    T GetEnum(const Key& key, T defaultValue) const {
        return Engine::EnumFromName<T>(GetString(key)).value_or(defaultValue);
    }

    // Empty pieces count. Nothing for a missing row or converter.
    template <class T>
    std::optional<std::vector<T>> GetArray(const Key& key, char seperator,
                                           const std::function<T(const std::string&)>& converter) const {
        if (!converter || !ContainsKey(key.Name))
            return std::nullopt;
        std::vector<T> values;
        for (const std::string& piece : Engine::Utf8::Split(GetString(key), seperator))
            values.push_back(converter(piece));
        return values;
    }
};

}
