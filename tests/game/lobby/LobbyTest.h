#pragma once

#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/ui/UIToastMessage.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Testing {

// The real lobby. The game's tutorial is still to do, so no popup opens by itself.
class LobbyTest : public GameTest {
protected:
    LobbyTest() { Player().UserInfo().SetTermsAgreeVersion(1); }
    void TearDown() override { EXPECT_THAT(Logged.Errors, testing::IsEmpty()); }

    // It refuses action logs, so that they stay in their file.
    void StartWithScriptedServer() {
        Server.Always("log/client_actions", ScriptedServer::Respond("", 500));
        StartInLobby({.ServerUrl = Server.Url()});
    }

    // The node of that name in the open T. What the tap opens or closes has come to rest on return.
    template <class T = UILobbyMain>
    void TapOn(std::string_view name) {
        Tap(*Engine::Ref(WaitFor<T>().GetNode().FindNamed(name)));
        RunSeconds(0.5);
    }
    void GoBack() {
        HitKey(Engine::Key::Back);
        RunSeconds(0.5);
    }

    static bool IsShown(std::string_view nodeName) {
        return Engine::Service<Engine::World>().Search([&](Engine::Node& node) { return node.Name() == nodeName; });
    }

    // It has gone on return.
    void ExpectToast(std::string_view key) {
        EXPECT_EQ(WaitFor<UIToastMessage>().MessageText->Text(), LocalizeManager::Instance().GetString(key));
        EXPECT_TRUE(RunUntil([] { return !Find<UIToastMessage>(); }));
    }

    // Those since the last call that begin so, each as "CATEGORY/ACTION {values}".
    std::vector<std::string> TakeActionLogs(std::string_view prefix) {
        RunSeconds(0.5);
        std::vector<std::string> logs;
        std::istringstream lines(GetPlatform().GetDataFolder().Read("ClientActionLog.txt").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const auto log = Engine::ParseJson(line);
            logs.push_back(log.value("category", "") + "/" + log.value("action", "") + " " +
                           log.value("action_info", ""));
        }
        GetPlatform().GetDataFolder().Remove("ClientActionLog.txt");
        std::erase_if(logs, [&](const std::string& log) { return !log.starts_with(prefix); });
        return logs;
    }

    ScriptedServer Server;
};

}
