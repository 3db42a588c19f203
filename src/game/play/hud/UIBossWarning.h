#pragma once

#include "engine/scene/Node.h"
#include "game/play/events/GameEvents.h"

namespace Game {
class GameInstance;
}

namespace Game::inline UI {

// Announces a boss, and slows the play while it does.
class UIBossWarning final : public Engine::Component {
public:
    ENGINE_OBJECT(UIBossWarning);

    void Init(GameInstance& gameInstance);
    void OnCreateEnemy(const Event::OnCreateEnemy& onCreateEnemy);

    // Plays when it is switched on, and hides itself.
    Engine::Ref<Engine::Node> Warning;

private:
    Engine::Routine CoWarning();

    Engine::RoutineHandle WaringCo;
    Engine::Ref<GameInstance> _gameInstance;
};

}
