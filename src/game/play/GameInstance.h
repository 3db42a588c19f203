#pragma once

#include "game/play/Controllers.h"
#include "game/play/GameInput.h"
#include "game/play/GameTimer.h"
#include "kit/common/SingletonMono.h"

namespace Game {

class GameStateUpdater;

inline namespace UI {
class GameHud;
class GameUI;

// Hears the in-game page ask to leave; GameUI::IListener.
class IGameUIListener {
public:
    virtual ~IGameUIListener() = default;
    // To the lobby, or else to the same stage again.
    virtual void OnClickBackButton(bool toLobby) = 0;
};
}

// One play of a stage. Making it empties the event router, so nothing subscribes before it exists.
class GameInstance final : public Mox::Common::SceneSingletonMono<GameInstance>, public IGameUIListener {
public:
    ENGINE_OBJECT(GameInstance);

    GameInstance();
    ~GameInstance() override;

    // The play in progress. Unlike Instance it never makes one: it throws.
    static GameInstance& Current();

    // The text at the index as a T; a default T for no texts at all. Throws for a text that is missing or no T.
    template <class T>
    static T GetValue(std::span<const std::string> values, int index);

    // Plays the stage that GameContext names. A stage that has no row is logged, and leads back to the lobby.
    GameInstance& Init(UI::GameUI& gameUI, UI::GameHud& gameHud, Battle::BattleArea& battleArea,
                       Voppy::VoppyArea& voppyArea);
    // Events, the clock, the input lock, the state machine, and then the two areas.
    void OnUpdate(float unscaledDeltaTime, float deltaTime);

    // False unless the play has just been lost.
    bool TryContinue();
    void OnClickBackButton(bool toLobby) override;

    // The castle has fallen or the last enemy is beaten: from that frame through the end delay and the end popups,
    // until a continue.
    bool IsDecided() const;
    // Whether the player's taps and keys reach the play: it is neither decided, nor paused, nor locked.
    bool TakesInput() const { return !IsDecided() && !Time.IsPause() && !Input.IsLock(); }

    // The areas stand still until the start delay is over.
    bool Initialized() const { return _initialized; }
    void SetInitialized(bool initialized) { _initialized = initialized; }

    GameTimer Time;
    GameInput Input;
    Row<StageDataTableRecord> Stage;
    std::unique_ptr<GameStateUpdater> StateUpdater;
    Engine::Ref<Battle::BattleArea> BattleArea;
    Engine::Ref<Voppy::VoppyArea> VoppyArea;
    Engine::Ref<UI::GameUI> GameUI;
    Engine::Ref<UI::GameHud> GameHud;

private:
    void AwakeInternal() override { InitRouter(); }
    void OnDestroy() override;

    static void InitRouter();
    bool InitStageData(int index);
    void InitUI();
    void CreateStateUpdater();
    void CheckPause();
    void UpdateState(float deltaTime);
    void UpdateGame(float deltaTime);

    bool _initialized = false;
};

}
