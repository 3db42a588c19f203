/*
 * Prepares each entry once, in lower case and without its stars, with a flag for each open end. A
 * word is put in lower case the same way, and one matching entry is enough to forbid it.
 */
#include "game/lobby/settings/WordFilter.h"

#include "engine/core/Utf8.h"

#include <algorithm>

namespace {

// A parenthesis opens that end of an entry too, but stays part of its text.
bool IsOpening(char character) {
    return character == WordFilter::Wild || character == '(' || character == ')';
}

}

WordFilter::WordFilter(const std::vector<std::string>& forbiddenWords) {
    for (const std::string& entry : forbiddenWords) {
        if (Engine::Utf8::Utf16Length(entry) < 2)
            continue;
        std::string text = Engine::Utf8::ToLower(entry);
        std::erase(text, Wild);
        // The ends are read from entry, since text has lost its stars. "(ABC*" becomes "(abc",
        // open at both ends, and forbids whatever contains "(abc".
        _forbiddenWords.push_back({std::move(text), IsOpening(entry.front()), IsOpening(entry.back())});
    }
}

bool WordFilter::IsForbiddenWord(std::string_view word) const {
    const std::string lower = Engine::Utf8::ToLower(word);
    return std::ranges::any_of(_forbiddenWords, [&](const ForbiddenWord& entry) { return entry.IsMatch(lower); });
}

bool WordFilter::ForbiddenWord::IsMatch(std::string_view word) const {
    if (OpenStart)
        return OpenEnd ? word.find(Text) != std::string_view::npos : word.ends_with(Text);
    return OpenEnd ? word.starts_with(Text) : word == Text;
}
