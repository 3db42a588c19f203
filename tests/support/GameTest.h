#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/app/AppStateUpdater.h"
#include "game/app/AppStates.h"
#include "game/app/title/UITermsAgree.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/LobbyScene.h"
#include "game/play/GameContext.h"
#include "kit/common/Singleton.h"
#include "kit/ui/UIManager.h"
#include "launch/Launch.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Testing {

// The real game from its first scene on, by default with the embedded server. The game's plain singletons outlive an
// engine, so each test begins with new ones, as in a process of its own.
class GameTest : public EngineTest {
protected:
    explicit GameTest(Engine::HeadlessOptions options = {}) : EngineTest(std::move(options)) {
        Mox::Common::Singletons::StartOver();
    }

    static TableDataManager& Tables() { return TableDataManager::Instance(); }
    static ClientInfoManager& Player() { return ClientInfoManager::Instance(); }

    // The first active one, or null.
    template <class T>
    static T* Find() {
        return Engine::Service<Engine::World>().Find<T>();
    }
    template <class State>
    static bool IsIn() {
        return AppStateUpdater::Instance()->IsIn<State>();
    }

    // Throws when it does not come.
    template <class T>
    T& WaitFor() {
        Require([] { return Find<T>() != nullptr; }, Mox::Common::ShortTypeName<T>());
        return *Find<T>();
    }
    template <class State>
    void WaitForState() {
        Require(IsIn<State>, Mox::Common::ShortTypeName<State>());
    }

    // Opens the first scene, and runs no frame.
    void Launch(const Launch::Options& options = {}) { Launch::Start(options); }

    // Agrees to the terms, if they show, skips the forced stage, and runs until the lobby's window is open and takes
    // taps. Its events (the daily reward, an offer) may still be to come.
    void ReachLobby() {
        SkipForcedStage();
        Require(
            [] {
                if (auto* terms = Find<UITermsAgree>())
                    Mox::UI::UIManager::Instance()->Remove(terms);
                return Find<LobbyScene>() && Find<LobbyScene>()->IsLoadComplete();
            },
            "the lobby");
        RunSeconds(0.3);
    }

    void StartInLobby(const Launch::Options& options = {}) {
        Launch(options);
        ReachLobby();
    }

    // From the lobby or a play, whatever the player's hearts and progress. The new scene has started on return.
    void EnterStage(int stage) {
        const Engine::Scene left = Engine::Service<Engine::World>().ActiveScene();
        Game::GameContext::Instance().SetStage(stage);
        AppStateUpdater::Instance()->EnterGame();
        Require([&] { return Engine::Service<Engine::World>().ActiveScene() != left; }, "the game scene");
        RunFrames(2);
    }

    // The forced first stage counts as cleared, and the lobby's tutorial that would follow it as done. The player's
    // coins and next stage stay as they are. Call these two before the title has gone.
    static void SkipForcedStage() {
        // Or the first login would wipe the records.
        if (Player().UserInfo().DeviceId().empty())
            Player().SetDefaultInfo();
        Player().StageInfo().SetStageClear(1, true);
        Player().TutorialInfo().Apply(2, true);
    }

    // And no tutorial starts, so the daily reward opens by itself.
    static void SkipTutorials() {
        SkipForcedStage();
        for (const int tutorial : {1, 3})
            Player().TutorialInfo().Apply(tutorial, true);
    }

    // A real tap on the middle of a node under a canvas.
    using EngineTest::Tap;
    void Tap(Engine::Node& node) {
        Tap(node.FindAbove<Engine::Canvas>()->ScreenRect(Engine::UiRect::Of(node)).Center());
    }

    // For each shape, the points near the screen's edges that no picture under the scene's backdrop covers.
    std::vector<std::string> BareEdges(std::initializer_list<glm::ivec2> sizes) {
        std::vector<std::string> bare;
        for (const glm::ivec2 size : sizes) {
            GetPlatform().GetDisplay().Resize(size);
            RunFrames(1);
            Engine::Node& backdrop = *Engine::Ref(Engine::Service<Engine::World>().FindNode("Backdrop"));
            const Engine::Rect screen = Engine::UiRect::Of(backdrop).WorldBounds();
            const auto images = backdrop.FindAllBelow<Engine::Image>();
            for (const glm::vec2 share :
                 {glm::vec2(0.5f, 0.999f), {0.001f, 0.999f}, {0.5f, 0.001f}, {0.001f, 0.001f}, {0.999f, 0.5f}}) {
                const glm::vec2 point = screen.Min + share * screen.Size();
                if (std::ranges::none_of(images, [&](const Engine::Image* image) {
                        return image->GetRect().WorldBounds().Contains(point);
                    }))
                    bare.push_back(fmt::format("{}x{} at {}, {}", size.x, size.y, share.x, share.y));
            }
        }
        return bare;
    }

    // Quits, and is ready for another Launch on the same data folder.
    void Restart(Engine::TimeSpan closedFor = {}) {
        EngineTest::Restart(closedFor);
        Player().Reset();
    }

    LogCapture Logged;

private:
    void Require(const std::function<bool()>& condition, const std::string& what) {
        if (!RunUntil(condition, 60))
            throw std::runtime_error("Waited in vain for " + what);
    }
};

}
