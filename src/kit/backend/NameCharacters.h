#pragma once

#include <string_view>

// What a name that other players see may be: letters of any script, digits, marks, connectors such as "_", and "-",
// with spaces between them. Control and format characters, which can hide, reorder or break what the others see, are
// never part of one, nor characters that show nothing, nor marks with no letter under them or piled high on one. It is
// a rule of the back end's: the game checks a new name with it, and the server every name that it is sent.
namespace NameCharacters {

bool IsNameSpace(char32_t character);
// Only those that take one UTF-16 unit, so that a name's length is its number of characters everywhere.
bool IsNameCharacter(char32_t character);
// False for the empty text, and for one that begins with a space. Malformed UTF-8 is refused.
bool IsName(std::u32string_view characters);
bool IsName(std::string_view utf8);

}
