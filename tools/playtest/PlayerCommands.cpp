/*
 * Gives a script the hands and the patience of a player: raw pointer moves, keys, and waits for a
 * time or for a target. Each command reads its arguments, hands the work to the Driver and returns
 * an empty answer. A press and its release are separate commands, so a script can put moves and
 * waits between them to make a drag or a long hold.
 */
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Target.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

using namespace Engine;

Json Frames(Driver& driver, Arguments& arguments) {
    driver.RunSeconds(arguments.Number() / VirtualClock::FramesPerSecond);
    return {};
}

Json WaitSeconds(Driver& driver, Arguments& arguments) {
    driver.RunSeconds(arguments.Number());
    return {};
}

template <bool Present>
Json WaitForTarget(Driver& driver, Arguments& arguments) {
    const std::string target = arguments.Word();
    const double seconds = arguments.NumberOr(30);
    // One comparison serves both commands: "until" waits for a target to be found, "gone" for it
    // not to be.
    if (!driver.RunUntil([&] { return (FindTarget(target) != nullptr) == Present; }, seconds))
        throw std::runtime_error(fmt::format("{} is {} there after {} s", target, Present ? "not" : "still", seconds));
    return {};
}

template <void (Driver::*Action)(glm::vec2)>
Json Point(Driver& driver, Arguments& arguments) {
    const double x = arguments.Number();
    const double y = arguments.Number();
    (driver.*Action)(driver.FlipY({x, y}));
    return {};
}

Json Release(Driver& driver, Arguments&) {
    driver.Release();
    return {};
}

Json HitKey(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<Key> key = ParseKey(name);
    // An unknown name throws before anything is pressed.
    if (!key)
        throw std::invalid_argument(fmt::format("there is no key '{}'", name));
    driver.HitKey(*key);
    return {};
}

} // namespace

PLAYTEST_COMMAND("frames", Frames);
PLAYTEST_COMMAND("wait", WaitSeconds);
PLAYTEST_COMMAND("until", WaitForTarget<true>);
PLAYTEST_COMMAND("gone", WaitForTarget<false>);
PLAYTEST_COMMAND("press", Point<&Driver::Press>);
PLAYTEST_COMMAND("move", Point<&Driver::Move>);
PLAYTEST_COMMAND("release", Release);
PLAYTEST_COMMAND("key", HitKey);

} // namespace Playtest
