#include "kit/common/NameCharacters.h"

#include "engine/core/Utf8.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace NameCharacters {

// Space separators only: tabs, line breaks and the other white space among the controls would break a board's lines.
bool IsNameSpace(char32_t character) {
    return u_charType(static_cast<UChar32>(character)) == U_SPACE_SEPARATOR;
}

bool IsNameCharacter(char32_t character) {
    constexpr std::uint32_t WordCategories = U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
    return character == U'-' ||
           (character <= U'\uffff' && (U_GET_GC_MASK(static_cast<UChar32>(character)) & WordCategories) != 0);
}

bool HasOnlyNameCharacters(std::u32string_view characters) {
    return characters.empty() || (!IsNameSpace(characters.front()) && std::ranges::all_of(characters, [](char32_t c) {
               return IsNameCharacter(c) || IsNameSpace(c);
           }));
}

bool HasOnlyNameCharacters(std::string_view utf8) {
    return HasOnlyNameCharacters(Engine::Utf8::Decode(utf8));
}

}
