#include "kit/backend/NameCharacters.h"

#include "engine/core/Utf8.h"

#include <unicode/uchar.h>

namespace NameCharacters {

namespace {

// Enough for every script's letters: Vietnamese and Hebrew stack two or three on one, Tibetan a few more.
constexpr int MostMarksOnALetter = 4;

bool IsIn(char32_t character, std::uint32_t categories) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & categories) != 0;
}

// Spacing marks sit beside their letter and pile on nothing, so only the others count toward a pile.
bool IsMark(char32_t character) {
    return IsIn(character, U_GC_MN_MASK | U_GC_MC_MASK);
}

bool IsPiled(char32_t character) {
    return IsIn(character, U_GC_MN_MASK);
}

// Only letters and digits carry marks: one at the start, or on a space, `_` or `-`, has nothing under it.
bool CarriesMarks(char32_t character) {
    return IsIn(character, U_GC_L_MASK | U_GC_ND_MASK);
}

}

// Space separators only: tabs, line breaks and the other white space among the controls would break a board's lines.
bool IsNameSpace(char32_t character) {
    return u_charType(static_cast<UChar32>(character)) == U_SPACE_SEPARATOR;
}

// Those that show nothing, as the Hangul fillers, variation selectors and the grapheme joiner, are letters or marks by
// their category, so they are left out by name.
bool IsNameCharacter(char32_t character) {
    constexpr std::uint32_t WordCategories = U_GC_L_MASK | U_GC_MN_MASK | U_GC_MC_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
    const auto c = static_cast<UChar32>(character);
    return character == U'-' || (character <= U'\uffff' && (U_GET_GC_MASK(c) & WordCategories) != 0 &&
                                 !u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
}

bool IsName(std::u32string_view characters) {
    if (characters.empty() || IsNameSpace(characters.front()))
        return false;
    bool carries = false;
    int piled = 0;
    for (const char32_t c : characters) {
        if (!IsNameSpace(c) && !IsNameCharacter(c))
            return false;
        if (!IsMark(c)) {
            carries = CarriesMarks(c);
            piled = 0;
        } else if (!carries || (IsPiled(c) && ++piled > MostMarksOnALetter))
            return false;
    }
    return true;
}

bool IsName(std::string_view utf8) {
    return IsName(Engine::Utf8::Decode(utf8));
}

}
