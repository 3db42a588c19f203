#pragma once

#include <cstdint>
#include <string>

namespace Mox::Util {

class PrefsBase {
public:
    // The value stays in memory.
    void Delete();

protected:
    explicit PrefsBase(std::string storageKey) : _key(std::move(storageKey)) {}

    std::string _key;
};

// One of the plain preferences. It is read once, and written only by an assignment that changes it.
template <class T>
class Prefs : public PrefsBase {
public:
    Prefs(std::string storageKey, T defaultValue);

    const T& Value() const { return _value; }
    void SetValue(T value);

private:
    T _value;
};

using PrefsString = Prefs<std::string>;
using PrefsInt = Prefs<int>;
using PrefsFloat = Prefs<float>;
// Stored as 1 or 0.
using PrefsBool = Prefs<bool>;
// Stored as decimal text.
using PrefsLong = Prefs<std::int64_t>;

}
