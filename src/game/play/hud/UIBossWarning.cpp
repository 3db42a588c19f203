/*
 * Shows a warning and bends the play's time when an enemy of a warned type is created. Init must
 * come first, as it both subscribes to the event and stores the game instance whose time the
 * routine scales.
 */
#include "game/play/hud/UIBossWarning.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "game/play/GameInstance.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/settings/GameSettings.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::UIBossWarning, Engine::Component) {
    ENGINE_FIELDS(Warning);
}

void UIBossWarning::Init(GameInstance& gameInstance) {
    _gameInstance = gameInstance;
    Event::OnCreateEnemy::AddListener(*this, &UIBossWarning::OnCreateEnemy);
}

void UIBossWarning::OnCreateEnemy(const Event::OnCreateEnemy& onCreateEnemy) {
    const auto& unit = onCreateEnemy.BattleUnit;
    if (!unit || !GameSettings::Get().BossWarning.IsWarning(unit->EnemyData().UnitType))
        return;
    // A second boss replaces the running routine instead of adding another beside it.
    WaringCo.Stop();
    WaringCo = StartRoutine(CoWarning());
}

Engine::Routine UIBossWarning::CoWarning() {
    const auto& setting = GameSettings::Get().BossWarning;
    // Off and then on, because the warning plays on being switched on: a node still active from
    // the last boss would not start again.
    Warning->SetActive(false);
    Warning->SetActive(true);
    _gameInstance->Time.AddTimeScaler(setting.TimeScaleDuration, setting.TimeScaleCurve);
    co_await Engine::Delay(setting.Duration);
}

}
