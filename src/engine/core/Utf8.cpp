/*
 * Walks UTF-8 text one code point at a time with ICU's macros. Nearly all functions go through
 * Next, which advances the offset by at least one byte even on malformed input, so their loops
 * end. Changing case decodes the text, maps it and encodes it again, while Trim and TruncateUtf16
 * return views into the caller's text, which must outlive them.
 */
#include "engine/core/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Engine::Utf8 {
namespace {

// Reads the character at the offset and steps over it.
UChar32 Next(std::string_view text, std::size_t& offset) {
    // The offset must be below the text's size, which each caller checks first.
    UChar32 character = 0;
    // The macro steps the offset in its conditions on purpose.
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character); // NOLINT(bugprone-inc-dec-in-conditions)
    return character;
}

// Maps one code point to one code point, so "ß" stays a single character in upper case. The length
// in bytes may still change.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string characters = Decode(text);
    for (char32_t& character : characters)
        character = static_cast<char32_t>(map(static_cast<UChar32>(character)));
    return Encode(characters);
}

}

std::u32string Decode(std::string_view text) {
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();)
        result += static_cast<char32_t>(Next(text, offset));
    return result;
}

std::string Encode(std::u32string_view codePoints) {
    std::string result;
    for (const char32_t character : codePoints) {
        // The append macro does no checking, so surrogates and values above 0x10ffff are swapped
        // for U+FFFD first.
        const bool valid = character <= 0x10ffff && !U_IS_SURROGATE(character);
        char bytes[U8_MAX_LENGTH];
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, valid ? character : 0xfffd);
        result.append(bytes, length);
    }
    return result;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // Characters above 0xffff take a surrogate pair: "a" followed by U+1F600 counts 1 + 2 = 3.
    for (std::size_t offset = 0; offset < text.size();)
        units += Next(text, offset) > 0xffff ? 2 : 1;
    return units;
}

std::string_view TruncateUtf16(std::string_view text, std::size_t units) {
    std::size_t used = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        // The start is kept so that a character that does not fit is left out whole. With a limit
        // of 2, "a" and U+1F600 reach 3 units, and only "a" is returned.
        const std::size_t start = offset;
        used += Next(text, offset) > 0xffff ? 2 : 1;
        if (used > units)
            return text.substr(0, start);
    }
    return text;
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, u_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, u_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    std::size_t inA = 0;
    std::size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        if (u_toupper(Next(a, inA)) != u_toupper(Next(b, inB)))
            return false;
    }
    // Sizes in bytes cannot be compared up front, as equal characters may differ in length: "i"
    // has one byte and "ı" two, yet both become "I".
    return inA == a.size() && inB == b.size();
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (u_isUWhiteSpace(Next(text, offset)))
            continue;
        // An end of 0 means that nothing but white space has been seen. For " a b " begin becomes
        // 1 and end goes from 2 to 4, giving "a b"; blank text leaves both at 0 and gives an empty
        // view.
        if (end == 0)
            begin = start;
        end = offset;
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b", and empty text gives one empty piece. Only the local view is
    // shortened.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

}
