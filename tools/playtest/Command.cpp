/*
 * Turns one line of text into a function call, and its outcome into JSON. Commands are registered
 * by name in one map; Execute takes the name off the line, finds the function and passes it the
 * remaining words as Arguments. Those only shorten a view as words are taken, so the line's text
 * must outlive them. Failures travel as exceptions up to Execute, which makes them an answer.
 */
#include "playtest/Command.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace Playtest {
namespace {

using Engine::Json;

constexpr std::string_view Spaces = " \t\r";

std::map<std::string, Command, std::less<>>& Commands() {
    // Made on first use, since the initializers of other source files register commands here, in
    // no fixed order among files.
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

std::string_view Trim(std::string_view text) {
    // Where there are only spaces, the search finds npos and min removes the whole text. The
    // search below then finds npos too, and npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

std::optional<double> ParseNumber(std::string_view word) {
    // from_chars reads a minus sign but no plus.
    if (word.starts_with('+'))
        word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be read, so "12x" is no number. Neither are "inf" and "nan", which
    // from_chars would accept.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

std::string_view Arguments::Peek() const {
    const std::string_view text = Trim(_rest);
    return text.substr(0, text.find_first_of(Spaces));
}

bool Arguments::AtNumber() const {
    return ParseNumber(Peek()).has_value();
}

std::string Arguments::Word() {
    const std::string_view word = Peek();
    if (word.empty())
        throw std::invalid_argument("an argument is missing");
    // Only the view moves on; the characters behind word stay where they are.
    _rest = Trim(_rest).substr(word.size());
    return std::string(word);
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    std::string word = Word();
    if (std::ranges::find(choices, word) == choices.end())
        throw std::invalid_argument(fmt::format("'{}' is not one of {}", word, fmt::join(choices, ", ")));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    if (const std::optional<double> number = ParseNumber(word))
        return *number;
    throw std::invalid_argument(fmt::format("'{}' is not a number", word));
}

std::string Arguments::Rest() {
    return std::string(Trim(std::exchange(_rest, {})));
}

bool RegisterCommand(std::string_view name, Command command) {
    // A name that is already taken keeps its first command, and the result is false.
    return Commands().emplace(name, command).second;
}

Json Execute(Driver& driver, std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = Commands().find(name);
        if (command == Commands().end())
            throw std::invalid_argument(fmt::format("there is no command '{}'", name));

        const Json fields = command->second(driver, arguments);
        // Known only after the command has taken its words, so what it did stays done even when
        // this fails.
        if (!arguments.AtEnd())
            throw std::invalid_argument(fmt::format("'{}' is one argument too many", arguments.Word()));
        Json answer{{"ok", true}};
        if (fields.is_object())
            answer.update(fields);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Skips the escaped character, so that \" does not end the quotes and a "#" after it still
        // counts as quoted.
        if (line[i] == '\\' && quoted)
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == '#' && !quoted && (i == 0 || Spaces.find(line[i - 1]) != std::string_view::npos))
            return Trim(line.substr(0, i));
    }
    return Trim(line);
}

} // namespace Playtest
