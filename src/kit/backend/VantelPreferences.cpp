/*
 * Reads and writes remembered values in the platform's plain and secret stores. A zoned value
 * builds its key from the zone and its name. The type then picks the form: a bool is stored as an
 * int and a 64-bit number as text, while int and string go to the plain store as they are. Only
 * the login record uses the secret store, and each of its three methods also clears the plain
 * copy.
 */
#include "kit/backend/VantelPreferences.h"

#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include <charconv>

namespace Ostrel {

namespace {

constexpr const char* SessionsKey = "VantelSessions";
constexpr const char* AuthInfoName = "LastAccountAuthInfo";

Engine::Preferences& Plain() {
    return Engine::Service<Engine::Platform>().PlainPreferences();
}

Engine::Preferences& Secret() {
    return Engine::Service<Engine::Platform>().SecretPreferences();
}

// Zone NONE and the name "CreateGuestGUID" give "NONE.CreateGuestGUID". The enumerator's name is
// part of the key, so renaming it would lose touch with the values already stored.
std::string Key(VANTEL_ZONE zone, const char* name) {
    return fmt::format("{}.{}", Engine::EnumName(zone), name);
}

}

template <class T>
T VantelPreferences::Zoned<T>::Get(VANTEL_ZONE zone) const {
    if constexpr (std::is_same_v<T, bool>)
        return GetBool(Key(zone, Name));
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return GetLong(Key(zone, Name));
    else
        return Plain().Get<T>(Key(zone, Name));
}

template <class T>
void VantelPreferences::Zoned<T>::Set(const T& value, VANTEL_ZONE zone) const {
    if constexpr (std::is_same_v<T, bool>)
        SetBool(Key(zone, Name), value);
    else if constexpr (std::is_same_v<T, std::int64_t>)
        SetLong(Key(zone, Name), value);
    else
        Plain().Set(Key(zone, Name), value);
}

// The bodies of Get and Set are visible only here, so a new value type needs its own line or its
// users will not link.
template struct VantelPreferences::Zoned<int>;
template struct VantelPreferences::Zoned<bool>;
template struct VantelPreferences::Zoned<std::int64_t>;
template struct VantelPreferences::Zoned<std::string>;

std::string VantelPreferences::GetLastAccountAuthInfo(VANTEL_ZONE zone) {
    const std::string key = Key(zone, AuthInfoName);
    if (Plain().HasKey(key)) {
        // If both stores have the record, the secret one wins. The plain copy is deleted only
        // after the secret store has been given it, so a stop in between leaves two copies, not
        // none, and the next read finishes the move.
        if (!Secret().HasKey(key))
            Secret().Set(key, GetString(key));
        RemoveKey(key);
    }
    return Secret().Get<std::string>(key);
}

void VantelPreferences::SetLastAccountAuthInfo(const std::string& authInfo, VANTEL_ZONE zone) {
    Secret().Set(Key(zone, AuthInfoName), authInfo);
    RemoveKey(Key(zone, AuthInfoName));
}

void VantelPreferences::RemoveLastAccountAuthInfo(VANTEL_ZONE zone) {
    Secret().DeleteKey(Key(zone, AuthInfoName));
    // The plain copy must go too, or the next read would move it to the secret store and bring the
    // removed record back.
    RemoveKey(Key(zone, AuthInfoName));
}

int VantelPreferences::GetSessions() {
    return GetInt(SessionsKey);
}

void VantelPreferences::SetSessions(int sessions) {
    SetInt(SessionsKey, sessions);
}

std::string VantelPreferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Plain().Get(key, defaultValue);
}

void VantelPreferences::SetString(const std::string& key, const std::string& value) {
    Plain().Set(key, value);
}

int VantelPreferences::GetInt(const std::string& key, int defaultValue) {
    return Plain().Get(key, defaultValue);
}

void VantelPreferences::SetInt(const std::string& key, int value) {
    Plain().Set(key, value);
}

bool VantelPreferences::GetBool(const std::string& key, bool defaultValue) {
    // Only 1 reads as true; a stored 0 or 2 is false whatever the default.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void VantelPreferences::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::int64_t VantelPreferences::GetLong(const std::string& key, std::int64_t defaultValue) {
    const std::string text = GetString(key);
    const char* end = text.data() + text.size();
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number in range: "42" gives 42, while "42x", an absent key or a
    // number beyond 64 bits gives the default.
    return error == std::errc() && stop == end ? value : defaultValue;
}

void VantelPreferences::SetLong(const std::string& key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

void VantelPreferences::RemoveKey(const std::string& key) {
    Plain().DeleteKey(key);
}

VANTEL_ZONE VantelPreferences::CurrentZone() {
    return VantelRuntimeSetting::Current().ServiceZone;
}

}
