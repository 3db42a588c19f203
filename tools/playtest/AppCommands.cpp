#include "game/app/AppStateUpdater.h"
#include "game/app/AppStates.h"
#include "game/app/debug/DebugCheat.h"
#include "game/data/tables/TableDataManager.h"
#include "game/lobby/events/EventManager.h"
#include "game/play/GameContext.h"
#include "kit/ui/UIBase.h"
#include "playtest/Command.h"
#include "playtest/Driver.h"
#include "playtest/Play.h"
#include "playtest/Screen.h"
#include "playtest/Target.h"
#include "playtest/Tutorial.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

using namespace Engine;
using Mox::UI::UIBase;

constexpr double StepSeconds = 0.25;
// A tap within a double tap's time of the one that closed a popup would not reach the lobby that it uncovered.
constexpr double SettleSeconds = 0.4;
constexpr int MostSteps = 800;
constexpr double ForcedStageTapsPerSecond = 8;

const AppState_Base* CurrentState() {
    return AppStateUpdater::IsValidInstance() ? AppStateUpdater::Instance()->CurrentState() : nullptr;
}

template <class State>
bool IsIn() {
    return CurrentState() && CurrentState()->Is<State>();
}

// The top one last.
std::vector<UIBase*> OpenUis() {
    std::vector<UIBase*> uis = Service<World>().FindAll<UIBase>();
    std::ranges::stable_sort(uis, {}, &UIBase::Layer);
    return uis;
}

Json State(Driver& driver, Arguments&) {
    Json uis = Json::array();
    for (const UIBase* ui : OpenUis())
        uis.push_back(ui->GetType().ShortName());
    Json state = {{"appState", CurrentState() ? CurrentState()->Name() : ""}, {"uis", uis}};
    if (Json play = PlayState(driver); !play.is_null())
        state["play"] = std::move(play);
    return state;
}

// Without an option it is about every field, and without JSON it only reads.
Json Cheat(Driver&, Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string rest = arguments.AtEnd() ? "" : arguments.Rest();
    const std::size_t jsonStart = std::min(rest.find('{'), rest.size());
    const std::string option = rest.substr(0, std::min(rest.find(' '), jsonStart));

    std::string values;
    const bool reads = rest == option;
    if ((!reads && !DebugCheat::SetData(key, option, rest.substr(option.size()))) ||
        !DebugCheat::GetData(key, option, values))
        throw std::invalid_argument("the cheat was refused");
    return {{"values", Json::parse(values)}};
}

bool TapIfThere(Driver& driver, std::string_view target) {
    Node* node = FindTarget(target);
    if (node)
        driver.Tap(ScreenCenterOf(*node));
    return node != nullptr;
}

bool IsInForcedStage() {
    return IsIn<AppState_Game>() && AppState_PreloadResource::IsForcePlay() &&
           Game::GameContext::Instance().Stage.StageIndex == AppState_PreloadResource::ForcePlayStage();
}

bool IsLobbyIdle() {
    using namespace OutGame::Event;
    const std::vector<UIBase*> uis = OpenUis();
    // The offer is the last event of every arrival.
    return IsIn<AppState_Lobby>() && uis.size() == 1 && uis.front()->GetType().ShortName() == "UILobbyMain" &&
           !EventManager::Instance()->IsEventReservedOrProcess<ReserveNoAdsPopup>();
}

// What a player does about the top screen, if anything, to come one step nearer to the lobby.
void StepTowardsLobby(Driver& driver) {
    std::vector<UIBase*> uis = OpenUis();
    // It lies over the game's page and takes no input.
    std::erase_if(uis, [](const UIBase* ui) { return ui->GetType().ShortName() == "GameHud"; });
    if (uis.empty())
        return;
    const UIBase& top = *uis.back();
    const std::string name(top.GetType().ShortName());
    if (name == "UIIndicator" || name == "UIToastMessage" || name == "UITitleWindow" || name == "UILobbyMain")
        return;

    if (name.starts_with("UITutorial") && FollowTutorial(driver))
        return;
    if (IsInForcedStage() && name == "GameUI") {
        RunBot(driver, ForcedStageTapsPerSecond);
        return;
    }
    if (IsInForcedStage() && TapIfThere(driver, name + "/OnClickContinue"))
        return;
    for (const char* way : {"OnClickAgree", "OnClickGiveUp", "OnClickExit"}) {
        if (TapIfThere(driver, name + "/" + way))
            return;
    }
    // It takes the back key, and does nothing about it.
    if (name == "UIRateUsPopup")
        TapIfThere(driver, name + "/Remove");
    else if (top.IsBackButton())
        driver.HitKey(Key::Back);
    else if (!TapIfThere(driver, name + "/OnClickButton"))
        TapIfThere(driver, name + "/Button");
}

template <class Condition>
void HeadForLobby(Driver& driver, Condition arrived) {
    for (int step = 0; !driver.RunUntil(arrived, StepSeconds); ++step) {
        if (step == MostSteps) {
            Arguments none("");
            throw std::runtime_error(fmt::format("the way ends at {}", State(driver, none).dump()));
        }
        StepTowardsLobby(driver);
    }
}

Json Lobby(Driver& driver, Arguments&) {
    // An event's tutorial or popup may open a moment after the event.
    do {
        HeadForLobby(driver, IsLobbyIdle);
        driver.RunSeconds(SettleSeconds);
    } while (!IsLobbyIdle());
    return {};
}

// Straight into any stage, whatever the player's hearts and progress.
Json Stage(Driver& driver, Arguments& arguments) {
    const int stage = static_cast<int>(arguments.Number());
    HeadForLobby(driver, [] { return FindTarget("UILobbyMain") || FindTarget("GameUI"); });
    if (!TableDataManager::Instance().StageDataTable->ContainsKey(stage))
        throw std::invalid_argument(fmt::format("there is no stage {}", stage));

    // Until the scene's controller is on the list of listeners.
    driver.RunFrames(2);
    const Scene left = Service<World>().ActiveScene();
    Game::GameContext::Instance().SetStage(stage);
    AppStateUpdater::Instance()->EnterGame();
    if (!driver.RunUntil([&] { return Service<World>().ActiveScene() != left && FindTarget("GameUI"); }, 10))
        throw std::runtime_error("the play did not start");
    return {};
}

}

PLAYTEST_COMMAND("state", State);
PLAYTEST_COMMAND("cheat", Cheat);
PLAYTEST_COMMAND("lobby", Lobby);
PLAYTEST_COMMAND("stage", Stage);

}
