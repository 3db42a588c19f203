#pragma once

#include <string>
#include <vector>

// Finds forbidden words, in any letter case. An entry "abc" forbids just that word, "abc*" those that begin with it,
// "*abc" those that end with it and "*abc*" those that contain it. An entry of one character is not used.
class WordFilter {
public:
    static constexpr char Wild = '*';

    explicit WordFilter(const std::vector<std::string>& forbiddenWords);

    bool IsForbiddenWord(std::string_view word) const;

private:
    struct ForbiddenWord {
        bool IsMatch(std::string_view word) const;

        std::string Text;
        bool OpenStart = false;
        bool OpenEnd = false;
    };

    std::vector<ForbiddenWord> _forbiddenWords;
};
