#pragma once

#include "game/play/battle/StateController.h"
#include "game/play/battle/operations/OperationController.h"
#include "game/play/battle/skills/BattleUnitSkillController.h"
#include "game/play/battle/units/BattleUnitVisual.h"

#include <optional>

namespace Game::Battle {

class BattleUnitController;
class SkillController;

// One enemy. It walks to the castle, dies with the last potion that it needs, lingers, and goes back to its pool, from
// when on every Ref to it is empty.
class BattleUnit final : public Engine::Component, public IBattleTarget {
public:
    ENGINE_OBJECT(BattleUnit);

    using Stock = BattleUnitStock;

    enum class ExpireType { Dead, Pass };
    struct ExpireInfo {
        ExpireType Type{};
        // On the engine's scaled clock, which runs on while the play is paused.
        double Time = 0;
    };

    // Nearer than this, a unit is on the end line.
    static constexpr float ArrivalDistance = 1e-5f;

    void Open(BattleUnitController& unitController, Stock enemyData);
    void SetUid(int uid);
    void OnUpdate(float deltaTime);
    // A crowd's units lie apart, and each waits on a chain of misses before it can move. This asks for what OnUpdate
    // reads, a step at a time, each once the lines of the one before have come: 0 for the unit's own lines, 1 for its
    // node and whether its picture lives, and then the picture's skeletons.
    void ForeseeUpdate(int step) const;
    static const int ForesightSteps;
    void Release();

    // Confined to the field.
    void SetPosition(glm::vec3 worldPos);
    // One step along `dis`, never beyond its end. Answers the step's squared length.
    float Move(float deltaTime, float speed, glm::vec3 dis);
    void Pass();
    // Potions that are not on the current page are refused.
    void TakeDamage(bool isHoly, float force, std::span<const Potion> potionStackInfos);
    void OnDead();

    void PlayProxy(BattleUnitSetting::State state, bool restart, bool stopOthers);
    void PlayAnimCastingSkill();

    Engine::Node& GetHitPivot();
    Engine::Node& GetFirePivot();
    float SqrDistanceToEnd() const;
    Battle::SkillController& BattleAreaSkillController() const;
    const EnemyDataTableRecord& EnemyData() const { return *Info.EnemyData; }

    int Uid() const override { return _uid; }
    IUnitFacade* Facade() override;
    Battle::StateController& StateController() override { return _stateController; }
    Engine::Node& GetTransform() override { return GetNode(); }
    glm::vec3 GetWorldPosition(Pivot pivot) override;
    void Damage(int amount, float force) override;
    void Heal(int) override {}
    bool GetStat(StatType statType, int& stat) const override;
    bool GetStat(StatType statType, float& stat) const override;
    void AddOperation(float delay, std::shared_ptr<OperationExecuteBase> operation) override;

    // Its lingering is over.
    bool IsExpired = false;
    BattleUnitStatController StatController{*this, {}};
    BattleUnitSkillController SkillController{*this, {}};
    Battle::OperationController OperationController;
    Stock Info;
    // The picture goes under it.
    Engine::Ref<Engine::Node> Root;
    // Set once it has died or passed.
    std::optional<ExpireInfo> Expire;
    // The shots aimed at it in this life, less those that it refused.
    int _DamageBeReceived = 0;

private:
    float GetFinalDelta(float deltaTime) const;
    bool TryDamage(const Potion& potionStackInfo);
    void DropReward();
    void PlayOnDead(bool isHoly, float force);
    void CheckExpire();

    int _uid = 0;
    Battle::StateController _stateController{*this};
    Engine::Ref<BattleUnitController> _uinitController;
    BattleUnitVisual _battleUnitVisual;
};

}
