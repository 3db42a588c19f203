#pragma once

#include "engine/async/Task.h"
#include "game/play/Controllers.h"
#include "game/play/battle/shots/TargetFinder.h"
#include "game/play/events/GameEvents.h"

namespace Game {
class SpineSequencerPlay;
}

namespace Game::Command {
class CommandDataSet;
}

namespace Game::Battle {

// The thrower. It throws the bucket's potion at the enemy that needs it, and the volley that combos charge.
class ProjectileController final : public BattleController {
public:
    ENGINE_OBJECT(ProjectileController);

    void Init(Battle::BattleArea& battleArea, Row<StageDataTableRecord> stageData) override;
    void OnUpdate(float deltaTime) override;

    // The volley, after the throw's delay. It spends one combo stack for each shot that finds an enemy. A call while
    // another still waits is ignored.
    void ShotHolyMoly(int shotCount);

    // These two fire at once. The second answers how many shots it fired.
    void ShotPotion(const Potion& potionStackInfo);
    int ShotHolyPotion(int holyCount);

    // The enemy nearest the castle that needs it now.
    BattleUnit* FindTarget(const PotionStackInfo& potionStackInfo);

    Engine::Ref<SpineSequencerPlay> SpineSequencer;
    Engine::Ref<Engine::Node> Root;
    Engine::Ref<Engine::Node> FirePivot;
    // Where a shot without a target lands.
    Engine::Ref<Engine::Node> EndPos;

private:
    void OnReadyBucket(const Event::OnReadyBucket& e);
    Engine::Task<> ReadyBucket(Potion potion);
    Engine::Task<> ReadyHolyMoly(int shotCount);
    void PlayThrow();
    void ShotPotion(const std::shared_ptr<const Command::CommandDataSet>& commandDataSet, const Potion& potionStackInfo,
                    bool isHoly, BattleUnit* target, int seq);

    TargetFinder targetFinder;
    bool _isVolleyWaiting = false;
};

}
