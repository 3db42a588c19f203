#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<bool, int32_t, int64_t, float, std::string>;

template <class T>
concept PreferenceType = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, int64_t> ||
                         std::same_as<T, float> || std::same_as<T, std::string>;

// What the player is to be told of the saved game.
struct SavedGameHealth {
    // Where the saved game that this start could not read was kept; empty when there was none to read.
    std::string SetAsidePath;
    // Whether that file is the new game, and the old values are kept inside it, apart from the new game's.
    bool IsKeptInside = false;
    // Whether a game was saved here, and this start found no file, or an empty one, in its place.
    bool IsMissing = false;
    // Why the game is not being saved, while that lasts; empty while it is.
    std::string WriteError;
    // Whether the disk had no room left when the last write failed.
    bool IsDiskFull = false;
};

// Saved values by key, for the main thread. What a frame writes, to all stores, reaches the disk together at its end.
class Preferences {
public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;

    virtual ~Preferences() = default;

    // A key that is missing, or holds another type, reads as the default.
    template <PreferenceType T>
    T Get(std::string_view key, T defaultValue = {}) const {
        const auto found = All().find(key);
        const T* value = found == All().end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }
    bool HasKey(std::string_view key) const { return All().contains(key); }
    virtual const Values& All() const = 0;

    virtual void Set(std::string_view key, PreferenceValue value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes all stores now, and survives a power cut once it returns true. After a failure, which is logged, the
    // values stay in memory and the write is tried again.
    virtual bool Save() = 0;
};

} // namespace Engine
