/*
 * Derives all asset keys of a character from its entity and name, and the bundle keys of UI
 * resources. Folder roots are lower-cased by the bundle key helpers, while the file part appended
 * afterwards keeps its case.
 */
#include "kit/assets/AddressableKey.h"

#include "engine/core/Utf8.h"

#include <fmt/format.h>

namespace com::Tarnwick::Brimlet {

namespace Utf8 = Engine::Utf8;

std::optional<CharacterAddress> AddressableKey::GetCharacterAddress(std::string_view label) {
    const auto parts = Utf8::Split(label, '/');
    // Parts after the second are ignored; a label without a slash gives no address.
    return parts.size() < 2 ? std::nullopt : std::optional(GetCharacterAddress(parts[0], parts[1]));
}

CharacterAddress AddressableKey::GetCharacterAddress(std::string_view entity, std::string_view characterName) {
    const auto parts = Utf8::Split(characterName, '@');
    const std::string root = GetCharacterBundleKey(entity, parts[0]);
    const bool hasVariant = parts.size() > 1 && !parts[1].empty();
    const std::string events = hasVariant ? root + "/Data/_" + parts[1] : root + "/Data";
    return {.label = GetCharacterBundleKey(entity, characterName),
            .modelKey = fmt::format("{}/Models/{}.prefab", root, characterName),
            .dataKey = root + "/Data/Data.prefab",
            .eventVfxKey = events + "/EventVFX.csv",
            .eventAfxKey = events + "/EventAFX.csv",
            .eventHitKey = events + "/EventHIT.csv"};
}

std::string AddressableKey::GetCharacterBundleKey(std::string_view entity, std::string_view characterName) {
    return Utf8::ToLower(fmt::format("{}/{}", entity, characterName));
}

std::string AddressableKey::GetUiBundleKey(std::string_view groupName, std::string_view resourceName) {
    return Utf8::ToLower(fmt::format("ui/{}/{}", groupName, resourceName));
}

} // namespace com::Tarnwick::Brimlet
