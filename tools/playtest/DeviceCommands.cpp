/*
 * Changes what the simulated device shows the game, from the clock and the screen to the network,
 * the disk and faults, and lists the stored preferences. Each command reads its words first, and a
 * bad one throws and fails it. The change then goes to the driver's platform or to the shared
 * SimulatedFaults service, which must have been provided before. Only resizing asks the driver for
 * a frame; the other commands leave that to later ones.
 */
#include "engine/platform/SimulatedFaults.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Playtest {
namespace {

using namespace Engine;

// Takes seconds, and answers with the local time after the shift, so that a script sees where the
// clock landed.
Json ShiftClock(Driver& driver, Arguments& arguments) {
    VirtualClock& clock = driver.GetPlatform().GetClock();
    clock.Shift(TimeSpan::FromSeconds(arguments.Number()));
    return {{"now", clock.LocalNow().ToString()}};
}

// As a window does: the screen has the new size from the next frame on.
Json ResizeScreen(Driver& driver, Arguments& arguments) {
    constexpr double LargestSide = 8192;
    const double width = arguments.Number();
    const double height = arguments.Number();
    // Checked before the casts, which could not hold every double. Fractions are cut afterwards:
    // 540.9 becomes 540.
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
        throw std::invalid_argument("that is no size of a screen");
    driver.GetPlatform().GetDisplay().Resize({static_cast<int>(width), static_cast<int>(height)});
    driver.RunFrames();
    return {};
}

Json SwitchNetwork(Driver& driver, Arguments& arguments) {
    // OneOf throws on all but these two words, so whatever is not "on" here is "off".
    const bool on = arguments.OneOf({"on", "off"}) == "on";
    driver.GetPlatform().SetReachability(on ? Reachability::LocalNetwork : Reachability::None);
    return {};
}

// `links fail` is a system without a browser.
Json SwitchLinks(Driver& driver, Arguments& arguments) {
    driver.GetPlatform().GetDevice().HasUrlOpener = arguments.OneOf({"open", "fail"}) == "open";
    return {};
}

Json SwitchPause(Driver& driver, Arguments& arguments) {
    const bool on = arguments.OneOf({"on", "off"}) == "on";
    // Pausing takes the focus away before it pauses; resuming gives the focus back before the
    // pause ends.
    driver.GetPlatform().SetFocus(!on);
    driver.GetPlatform().SetPaused(on);
    return {};
}

Json SwitchDisk(Driver& driver, Arguments& arguments) {
    const bool full = arguments.OneOf({"full", "free"}) == "full";
    // Full means 0 free bytes, while free passes no number at all.
    driver.GetPlatform().GetDataFolder().SimulateFreeBytes(full ? std::optional<int64_t>(0) : std::nullopt);
    return {};
}

// `fault request|answer|write N once|always` fails the Nth from now; `fault off` mends all, and answers how many
// failed.
Json SwitchFault(Driver&, Arguments& arguments) {
    SimulatedFaults& faults = Service<SimulatedFaults>();
    const std::string kind = arguments.OneOf({"request", "answer", "write", "off"});
    if (kind == "off") {
        for (FaultSwitch* fault : {&faults.Requests, &faults.Answers, &faults.Writes})
            fault->Mend();
        // One sum over the three kinds, not a count for each.
        return {{"failures", faults.Requests.Failures() + faults.Answers.Failures() + faults.Writes.Failures()}};
    }
    // Sets the switch of this kind alone, so faults of several kinds can be in force together.
    FaultSwitch& fault = kind == "request" ? faults.Requests : kind == "answer" ? faults.Answers : faults.Writes;
    const auto nth = static_cast<int64_t>(arguments.Number());
    // The last word is read before the call, so a wrong one leaves the switch as it was.
    fault.FailAt(nth, arguments.OneOf({"once", "always"}) == "always");
    return {};
}

Json SetLag(Driver&, Arguments& arguments) {
    // Held between nothing and an hour, then cut to whole frames, so a time shorter than one frame
    // gives no lag.
    const double seconds = std::clamp(arguments.Number(), 0.0, 3600.0);
    Service<SimulatedFaults>().LagFrames = static_cast<int>(seconds * VirtualClock::FramesPerSecond);
    return {};
}

// Credentials are left out.
Json ListPreferences(Driver& driver, Arguments&) {
    Platform& platform = driver.GetPlatform();
    Json values = Json::object();
    // The checked store comes second, so its value wins where both have the same key.
    for (const Preferences* store : {&platform.PlainPreferences(), &platform.CheckedPreferences()})
        for (const auto& [key, value] : store->All())
            values[key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    return {{"values", std::move(values)}};
}

} // namespace

PLAYTEST_COMMAND("clock", ShiftClock);
PLAYTEST_COMMAND("resize", ResizeScreen);
PLAYTEST_COMMAND("network", SwitchNetwork);
PLAYTEST_COMMAND("links", SwitchLinks);
PLAYTEST_COMMAND("pause", SwitchPause);
PLAYTEST_COMMAND("disk", SwitchDisk);
PLAYTEST_COMMAND("fault", SwitchFault);
PLAYTEST_COMMAND("lag", SetLag);
PLAYTEST_COMMAND("prefs", ListPreferences);

} // namespace Playtest
