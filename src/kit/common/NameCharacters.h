#pragma once

#include <string_view>

// What a name that other players see may be made of: letters of any script, digits, non-spacing marks, connectors such
// as "_", and "-", with spaces after the first of them. Control and format characters, which can hide, reorder or
// break what the others see, are never part of one. The game checks a new name with this, and the server every name
// that it is sent.
namespace NameCharacters {

bool IsNameSpace(char32_t character);
// Only those that take one UTF-16 unit, so that a name's length is its number of characters everywhere.
bool IsNameCharacter(char32_t character);
// True for the empty text. Malformed UTF-8 is refused.
bool HasOnlyNameCharacters(std::u32string_view characters);
bool HasOnlyNameCharacters(std::string_view utf8);

}
