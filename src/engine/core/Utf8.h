#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout. Malformed bytes read as U+FFFD.
namespace Engine::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

// Length limits that the player meets count UTF-16 units, as phones' keyboards do.
std::size_t Utf16Length(std::string_view text);
// The longest prefix of whole characters within that many units.
std::string_view TruncateUtf16(std::string_view text, std::size_t units);

// The same in every language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Drops Unicode white space from both ends.
std::string_view Trim(std::string_view text);
// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);

}
