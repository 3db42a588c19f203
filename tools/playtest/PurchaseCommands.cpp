/*
 * Lets a script decide how simulated adverts and purchases end. Each command turns one word into
 * an enum value and stores it as the Ending of the simulated service, replacing the choice made
 * before.
 */
#include "playtest/Command.h"
#include "standins/ads/SimulatedAds.h"
#include "standins/store/SimulatedStore.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Playtest {
namespace {

using Engine::Json;
using Engine::Service;

Json ChooseAdEnding(Driver&, Arguments& arguments) {
    using enum Standins::AdEnding;
    const std::map<std::string, Standins::AdEnding> endings{
        {"watch", Watch}, {"close", Close}, {"fail", Fail}, {"capped", Capped}, {"manual", Manual}};
    Service<Standins::SimulatedAds>().Ending =
        endings.at(arguments.OneOf({"watch", "close", "fail", "capped", "manual"}));
    return {};
}

Json ChoosePurchaseEnding(Driver&, Arguments& arguments) {
    using enum Standins::PurchaseEnding;
    const std::map<std::string, Standins::PurchaseEnding> endings{
        {"pay", Pay}, {"cancel", Cancel}, {"fail", Fail}, {"pending", Pending}, {"manual", Manual}};
    Service<Standins::SimulatedStore>().Ending =
        endings.at(arguments.OneOf({"pay", "cancel", "fail", "pending", "manual"}));
    return {};
}

} // namespace

PLAYTEST_COMMAND("ads", ChooseAdEnding);
PLAYTEST_COMMAND("store", ChoosePurchaseEnding);

} // namespace Playtest
