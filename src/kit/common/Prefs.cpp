/*
 * Reads a plain preference once at construction and writes it back on change, converting the types
 * that are not stored as they are. A default that was used for a missing key is not written.
 */
#include "kit/common/Prefs.h"

#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"
#include "kit/common/ArgParser.h"

namespace Mox::Util {
namespace {

Engine::Preferences& Store() {
    return Engine::Service<Engine::Platform>().PlainPreferences();
}

}

void PrefsBase::Delete() {
    Store().DeleteKey(_key);
}

template <class T>
Prefs<T>::Prefs(std::string storageKey, T defaultValue) : PrefsBase(std::move(storageKey)) {
    if constexpr (std::is_same_v<T, bool>)
        _value = Store().Get(_key, defaultValue ? 1 : 0) != 0;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        _value = ArgParser::ToLong(Store().Get<std::string>(_key), defaultValue);
    else
        _value = Store().Get(_key, std::move(defaultValue));
}

template <class T>
void Prefs<T>::SetValue(T value) {
    // The comparison is with memory, not the store, so after Delete an assignment of the same
    // value writes nothing.
    if (value == _value)
        return;
    _value = std::move(value);
    if constexpr (std::is_same_v<T, bool>)
        Store().Set(_key, _value ? 1 : 0);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        Store().Set(_key, std::to_string(_value));
    else
        Store().Set(_key, _value);
}

// The template bodies are visible only here, so a further type needs its own line to link.
template class Prefs<std::string>;
template class Prefs<int>;
template class Prefs<float>;
template class Prefs<bool>;
template class Prefs<std::int64_t>;

}
