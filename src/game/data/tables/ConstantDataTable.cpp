/*
 * Answers tuning values as numbers, flags or text. Each row holds text, and the typed getters
 * fetch it through GetString and let ArgParser convert it, with the caller's default for what does
 * not convert.
 */
#include "game/data/tables/ConstantDataTable.h"

#include "engine/core/Describe.h"
#include "kit/common/ArgParser.h"

ENGINE_DESCRIBE(Brimlet::Data::ConstantDataTable, Engine::Asset) {
    ENGINE_FIELDS(_keys, _values);
}

namespace Brimlet::Data {

int ConstantDataTable::GetInt(const Key& key, int defaultValue) const {
    return ArgParser::ToInt(GetString(key), defaultValue);
}

std::int64_t ConstantDataTable::GetLong(const Key& key, std::int64_t defaultValue) const {
    return ArgParser::ToLong(GetString(key), defaultValue);
}

bool ConstantDataTable::GetBool(const Key& key, bool defaultValue) const {
    return ArgParser::ToBool(GetString(key), defaultValue);
}

float ConstantDataTable::GetFloat(const Key& key, float defaultValue) const {
    return ArgParser::ToFloat(GetString(key), defaultValue);
}

std::string ConstantDataTable::GetString(const Key& key, std::string defaultValue) const {
    const Row row = GetValue(key.Name);
    // A row whose value is empty gives the empty text and not the default.
    if (row)
        return row->Value;
    return defaultValue;
}

}
