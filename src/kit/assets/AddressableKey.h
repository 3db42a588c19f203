/*
 * Declares the pure string helpers that turn names into asset keys, and the set of keys that
 * describes one character.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace com::Tarnwick::Brimlet {

struct CharacterAddress {
    // The lower-cased bundle key, variant included, unlike the folder of the keys below.
    std::string label;
    std::string modelKey;
    std::string dataKey;
    // The three event tables come from the variant's own folder when there is one.
    std::string eventVfxKey;
    std::string eventAfxKey;
    std::string eventHitKey;
};

struct AddressableKey {
    // From "entity/characterName".
    static std::optional<CharacterAddress> GetCharacterAddress(std::string_view label);
    // The name may end in "@variant".
    static CharacterAddress GetCharacterAddress(std::string_view entity, std::string_view characterName);
    static std::string GetCharacterBundleKey(std::string_view entity, std::string_view characterName);
    static std::string GetUiBundleKey(std::string_view groupName, std::string_view resourceName);
};

struct AddressableUtil {
    static constexpr bool IsRemoteBundle() { return true; }
};

} // namespace com::Tarnwick::Brimlet
