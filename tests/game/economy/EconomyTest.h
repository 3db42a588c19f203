/*
 * Gives the economy tests a screen, a network state, a server and readers for what the game shows
 * and logs. Taps go through real screen positions, so a popup or block lying on top takes them as
 * it would on a device. Tests that look at action logs or server requests call LogIn first,
 * because Server is empty until then. The readers whose names start with Take remove what they
 * return, so each call covers the time since the last one.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIRewardCollectPopup.h"
#include "kit/backend/ServerAddress.h"
#include "standins/analytics/LocalAnalytics.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Testing {

// The game's data and shared popups over an empty scene, online, with no ad or payment SDK yet.
class EconomyTest : public GameDataTest {
protected:
    explicit EconomyTest(std::string dataFolder = {})
        : GameDataTest({.DataFolderPath = std::move(dataFolder), .ScreenSize = {720, 1280}}) {
        Engine::Node::Create("Camera").Add<Engine::Camera>().IsMain = true;
        SetOnline(true);
    }

    template <class T>
    static T* Find() {
        return Engine::Service<Engine::World>().Find<T>();
    }
    // Tests a point at the left edge, halfway down the 720 x 1280 screen. A block over the whole
    // screen is hit there, while a banner at the top is not.
    static bool IsInputFree() { return !Engine::Service<Engine::UiSystem>().HitTest({10, 640}); }
    static int Coins() { return Player().CurrencyInfo().Coin(); }

    // Of the first active T; none without one.
    template <class T>
    static std::vector<std::string> TextsOf() {
        std::vector<std::string> texts;
        if (Engine::Component* owner = Find<T>()) {
            for (const Engine::Label* label : owner->GetNode().FindAllBelow<Engine::Label>())
                texts.push_back(label->Text());
        }
        return texts;
    }

    void SetOnline(bool isOnline) {
        GetPlatform().SetReachability(isOnline ? Engine::Reachability::LocalNetwork : Engine::Reachability::None);
    }

    // The node needs a Canvas above it, because the result is not checked for null.
    static glm::vec2 PlaceOf(Engine::Node& node) {
        return node.FindAbove<Engine::Canvas>()->ScreenRect(Engine::UiRect::Of(node)).Center();
    }
    template <class T>
    void TapOn(std::string_view name) {
        Tap(PlaceOf(*Engine::Ref(Engine::Ref(Find<T>())->GetNode().FindNamed(name))));
    }

    // Waits for the popup to open, taps its first button and waits until it has gone. A failed
    // ASSERT leaves this helper alone; the calling test carries on.
    void CollectRewards() {
        RunSeconds(1);
        Tap(PlaceOf(Engine::Ref(Find<UIRewardCollectPopup>())->GetNode().FindBelow<Engine::Button>()->GetNode()));
        ASSERT_TRUE(RunUntil([] { return !Find<UIRewardCollectPopup>(); }, 5));
        RunSeconds(0.5);
    }

    // Action logs are kept from here on. The server refuses them, so that they stay in the file.
    void LogIn() {
        Server.emplace().Always("log/client_actions", ScriptedServer::Respond("", 500));
        Engine::Service<Ostrel::ServerAddress>().Url = Server->Url();
        const auto network = Network::VantelServiceManager::Instance();
        network->Initialize();
        Await(network->GetVersionRouting());
        Await(network->Login());
        TakeActionLogs();
    }

    // Each as "CATEGORY/ACTION {values}".
    std::vector<std::string> TakeActionLogs() {
        RunSeconds(0.5);
        std::vector<std::string> logs;
        for (const std::string& line : TakeLines("ClientActionLog.txt")) {
            const auto log = Engine::ParseJson(line);
            logs.push_back(fmt::format("{}/{} {}", log.value("category", ""), log.value("action", ""),
                                       log.value("action_info", "")));
        }
        return logs;
    }

    std::vector<std::string> TakeLines(std::string_view file) {
        std::vector<std::string> lines;
        // A file that does not exist reads as empty and gives no lines.
        std::istringstream text(GetPlatform().GetDataFolder().Read(file).value_or(""));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        GetPlatform().GetDataFolder().Remove(file);
        return lines;
    }

    LogCapture Logged;
    std::optional<ScriptedServer> Server;
};

}
