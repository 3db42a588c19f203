#pragma once

#include "game/lobby/settings/WordFilter.h"

#include <optional>

enum class InputValidationResult {
    Valid,
    Empty,
    InvalidFormat,
    TooShort,
    TooLong,
    InvalidChar,
    InvalidLength,
    NotEquals,
    Duplicated
};

template <class T>
class IValidationCheck {
public:
    virtual ~IValidationCheck() = default;

    virtual InputValidationResult GetResult(const T& value) const = 0;
    virtual bool IsValid(const T& value) const = 0;
};

class InputValidationCheck : public IValidationCheck<std::string> {
public:
    bool IsValid(const std::string& value) const override { return IsValid(GetResult(value)); }
    static bool IsValid(InputValidationResult result) { return result == InputValidationResult::Valid; }
};

// A nickname is made of the characters that NameCharacters allows, as the server checks too. Its limits and forbidden
// words (InvalidFormat) come from the tables.
class NickNameValidationCheck final : public InputValidationCheck {
public:
    NickNameValidationCheck();

    InputValidationResult GetResult(const std::string& value) const override;

private:
    // Prepared once a run, as soon as the word table has any rows.
    static inline std::optional<WordFilter> _nickNameFilter;
};
