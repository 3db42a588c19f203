#include "engine/platform/SimulatedFaults.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

using namespace Engine;

Json ShiftClock(Driver& driver, Arguments& arguments) {
    VirtualClock& clock = driver.GetPlatform().GetClock();
    clock.Shift(TimeSpan::FromSeconds(arguments.Number()));
    return {{"now", clock.LocalNow().ToString()}};
}

Json SwitchNetwork(Driver& driver, Arguments& arguments) {
    const bool on = arguments.OneOf({"on", "off"}) == "on";
    driver.GetPlatform().SetReachability(on ? Reachability::LocalNetwork : Reachability::None);
    return {};
}

Json SwitchPause(Driver& driver, Arguments& arguments) {
    const bool on = arguments.OneOf({"on", "off"}) == "on";
    driver.GetPlatform().SetFocus(!on);
    driver.GetPlatform().SetPaused(on);
    return {};
}

Json SwitchDisk(Driver& driver, Arguments& arguments) {
    const bool full = arguments.OneOf({"full", "free"}) == "full";
    driver.GetPlatform().GetDataFolder().SimulateFreeBytes(full ? std::optional<int64_t>(0) : std::nullopt);
    return {};
}

// `fault request|answer|write N once|always` fails the Nth from now; `fault off` mends all, and answers how many
// failed.
Json SwitchFault(Driver&, Arguments& arguments) {
    auto& [requests, answers, writes] = Service<SimulatedFaults>();
    const std::string kind = arguments.OneOf({"request", "answer", "write", "off"});
    if (kind == "off") {
        for (FaultSwitch* fault : {&requests, &answers, &writes})
            fault->Mend();
        return {{"failures", requests.Failures() + answers.Failures() + writes.Failures()}};
    }
    FaultSwitch& fault = kind == "request" ? requests : kind == "answer" ? answers : writes;
    const auto nth = static_cast<int64_t>(arguments.Number());
    fault.FailAt(nth, arguments.OneOf({"once", "always"}) == "always");
    return {};
}

// Credentials are left out.
Json ListPreferences(Driver& driver, Arguments&) {
    Platform& platform = driver.GetPlatform();
    Json values = Json::object();
    for (const Preferences* store : {&platform.PlainPreferences(), &platform.CheckedPreferences()})
        for (const auto& [key, value] : store->All())
            values[key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    return {{"values", std::move(values)}};
}

} // namespace

PLAYTEST_COMMAND("clock", ShiftClock);
PLAYTEST_COMMAND("network", SwitchNetwork);
PLAYTEST_COMMAND("pause", SwitchPause);
PLAYTEST_COMMAND("disk", SwitchDisk);
PLAYTEST_COMMAND("fault", SwitchFault);
PLAYTEST_COMMAND("prefs", ListPreferences);

} // namespace Playtest
