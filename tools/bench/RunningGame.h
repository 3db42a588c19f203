#pragma once

#include "engine/app/Application.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/headless/TemporaryFolder.h"
#include "engine/scene/World.h"

#include <chrono>
#include <stdexcept>

namespace Bench {

template <class T>
T* Find() {
    return Engine::Service<Engine::World>().Find<T>();
}

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The whole game, for a player who is past the tutorials and has cleared the stages before the twentieth, in the lobby.
class RunningGame {
public:
    static constexpr int RankStage = 1001;
    static constexpr int LateStage = 20;

    RunningGame();

    void Frame() { _app.RunFrame(); }

    void RunUntil(const auto& condition) {
        for (int frames = 0; !condition(); ++frames) {
            if (frames == 3600)
                throw std::runtime_error("The game did not get there");
            Frame();
        }
    }

    void WaitForLobby();
    void EnterStage(int stage);

private:
    Engine::TemporaryFolder _folder;
    Engine::HeadlessPlatform _platform{{.DataFolderPath = _folder.Path()}};
    Engine::Application _app{_platform};
};

// Squeezes a monster, and throws a potion that the front enemy needs: a quick player who never errs.
void Serve(int round);

} // namespace Bench
