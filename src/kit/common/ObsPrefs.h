#pragma once

#include "engine/core/DateTime.h"
#include "engine/platform/Preferences.h"

#include <cmath>
#include <string>
#include <string_view>

// The store of player values, in which an entry that was tampered with reads as missing.
namespace ObsPrefsStore {

Engine::Preferences& Store();

// A date-time is kept as its ticks.
template <class T>
void Set(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, Engine::DateTime>)
        Store().Set(key, value.Ticks());
    else
        Store().Set(key, value);
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    if constexpr (std::is_same_v<T, Engine::DateTime>)
        return Engine::DateTime::TryFromTicks(Store().Get(key, defaultValue.Ticks())).value_or(defaultValue);
    else
        return Store().Get(key, std::move(defaultValue));
}

void Delete(std::string_view key);
// Durable at once. Without it, a write reaches the disk at the end of its frame.
void Save();

}

// One player value. It is read once, and written only by an assignment that changes it.
template <class T>
class ObsPrefs {
public:
    ObsPrefs(std::string key, T defaultValue)
        : _key(std::move(key)), _value(ObsPrefsStore::Get(_key, std::move(defaultValue))) {}

    // A text that has neither a stored value nor a default reads as empty, but writes its first assignment.
    explicit ObsPrefs(std::string key) : ObsPrefs(std::move(key), T{}) {
        _isNull = std::is_same_v<T, std::string> && !ObsPrefsStore::Store().HasKey(_key);
    }

    const std::string& Key() const { return _key; }
    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (!_isNull && Holds(value))
            return;
        _isNull = false;
        _value = std::move(value);
        ObsPrefsStore::Set(_key, _value);
    }

    // The value stays in memory, so assigning it again does not bring the key back.
    void Delete() { ObsPrefsStore::Delete(_key); }

private:
    bool Holds(const T& value) const {
        if constexpr (std::is_floating_point_v<T>)
            return _value == value || (std::isnan(_value) && std::isnan(value));
        else
            return _value == value;
    }

    std::string _key;
    T _value;
    bool _isNull = false;
};
