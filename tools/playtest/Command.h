#pragma once

#include "engine/core/Json.h"

#include <boost/preprocessor/cat.hpp>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Playtest {

class Driver;

// The words after a command's name, taken from the front. A missing or malformed one throws, which fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return Peek().empty(); }
    bool AtNumber() const;

    std::string Word();
    std::string OneOf(std::initializer_list<std::string_view> choices);
    double Number();
    double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
    // The remainder of the line, with the spaces inside it.
    std::string Rest();

private:
    std::string_view Peek() const;

    std::string_view _rest;
};

// Gives the answer's fields other than "ok", or null for none. Fails by throwing.
using Command = Engine::Json (*)(Driver&, Arguments&);

bool RegisterCommand(std::string_view name, Command command);

// The whole answer to one line, "ok" first. Never throws.
Engine::Json Execute(Driver& driver, std::string_view line);

// The line without its comment, which begins at a "#" that starts a word and is not inside double quotes.
std::string_view StripComment(std::string_view line);

// At namespace scope, in any source file of this folder.
#define PLAYTEST_COMMAND(Name, Function)                                                                               \
    [[maybe_unused]] static const bool BOOST_PP_CAT(command, __COUNTER__) = ::Playtest::RegisterCommand(Name, Function)

} // namespace Playtest
