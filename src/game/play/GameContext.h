#pragma once

#include "kit/common/Singleton.h"

#include <memory>
#include <queue>

namespace OutGame::Event {
class IEvent;
}

namespace Game {

struct StageInfo {
    int StageIndex = 0;
};

// Carries the chosen stage from the lobby into a play, and lobby events back out.
class GameContext final : public Mox::Common::Singleton<GameContext> {
public:
    void SetStage(int index) { Stage.StageIndex = index; }

    void RaiseEventQueue(std::shared_ptr<OutGame::Event::IEvent> outGameEvent);
    // Hands the waiting events to the lobby, oldest first.
    void FlushEventQueue();

    StageInfo Stage;

private:
    friend Singleton;
    GameContext() = default;

    std::queue<std::shared_ptr<OutGame::Event::IEvent>> _gameContextEventQueue;
};

}
