/*
 * Checks which strings IsName accepts as a player's name, from a table of names and verdicts in
 * many scripts.
 */
#include "kit/backend/NameCharacters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameCharacters, TakesEveryScriptsNamesAndNoneThatShowNothing) {
    // Spaces may follow a name but not lead it, and a combining mark needs a letter before it, not
    // a space, underscore or hyphen. Four marks on an "e" pass and a fifth fails, while the
    // Devanagari letter may carry six, so one limit for all marks would refuse valid spelling.
    const std::pair<std::string, bool> cases[] = {
        {"물약 장인", true},
        {"Zoë Ångström-Nuñez", true},
        {"Nguyễn Thị", true},
        {"عليّ", true},
        {"שָׁלוֹם", true},
        {"राम", true},
        {"བསྒྲུབས", true},
        {"Ann_7", true},
        {"Zoe\u0308", true},
        {"", false},
        {" Ann", false},
        {"\u3000Ann", false},
        {"   ", false},
        {"Ann ", true},
        {"Ann\u3000 ", true},
        {"\u3164", false},
        {"\u3164\u3164\u3164", false},
        {"\uffa0\uffa0", false},
        {"\u115f\u1160", false},
        {"Ann\u3164", false},
        {"\u0301Ann", false},
        {"Ann \u0301", false},
        {"\u093e", false},
        {"\u093eAnn", false},
        {"Ann \u093e", false},
        {"Ann_\u0301", false},
        {"Ann-\u093e", false},
        {"शांति", true},
        {"\u0915\u093e\u0901\u0902\u0903\u0901\u0902", true},
        {"e\u0301\u0302\u0303\u0304", true},
        {"e\u0301\u0302\u0303\u0304\u0305", false},
        {"A\u034fnn", false},
        {"Ann\ufe0f", false},
        {"A\u200bnn", false},
    };
    for (const auto& [name, isName] : cases)
        EXPECT_EQ(NameCharacters::IsName(name), isName) << name;
    std::string piled = "Z";
    for (int i = 0; i < 60; ++i)
        piled += "\u0300";
    EXPECT_FALSE(NameCharacters::IsName(piled));
}

}
