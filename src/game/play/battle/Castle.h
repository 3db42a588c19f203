/*
 * Lets skills and operations treat the castle like any other battle target, and lets it stand in
 * as its own visual facade. Hits and heals change Hp, while statuses and delayed operations are
 * kept in two controllers that belong to the castle. Init fills in the stage's hit points and
 * creates the item skills, so it has to come before the first update.
 */
#pragma once

#include "game/play/battle/IBattleTarget.h"
#include "game/play/battle/StateController.h"
#include "game/play/battle/operations/OperationController.h"
#include "game/play/battle/skills/ItemSkillContorller.h"
#include "game/play/visuals/IUnitFacade.h"

namespace Engine {
class SequenceController;
}

namespace Game {
class PositionBouncer;
}

namespace Game::Battle {

class BattleArea;

// What the player defends. It only keeps its hit points: the play's states decide when that is a loss.
class Castle final : public Engine::Component, public IBattleTarget, public IUnitFacade {
public:
    // Several members below bear the name of their own type, which is why those types are written
    // with Battle:: in front.
    ENGINE_OBJECT(Castle);

    void Init(Battle::BattleArea& battleArea);
    void OnUpdate(float deltaTime) override;
    // An exact test is enough because Damage never leaves Hp below zero. It also holds before
    // Init, when Hp is still 0.
    bool IsDead() const { return Hp == 0; }
    void Revival();

    int Uid() const override { return Define::Uid::Castle; }
    IUnitFacade* Facade() override { return this; }
    Battle::StateController& StateController() override { return _stateController; }
    Engine::Node& GetTransform() override { return GetNode(); }
    glm::vec3 GetWorldPosition(Pivot pivot) override;
    void Damage(int amount, float force) override;
    void Heal(int amount) override;
    bool GetStat(StatType statType, int& stat) const override;
    bool GetStat(StatType statType, float& stat) const override;
    void AddOperation(float delay, std::shared_ptr<OperationExecuteBase> operation) override;

    // The castle has no skin or named animations, so these parts of the facade do nothing.
    // PlayAnimation drops its callback too, so no caller may wait for it to be called.
    void Open(const OpenData&) override {}
    void PlayAnimation(std::string_view, bool, std::function<void()>, bool) override {}
    bool IsPlaying(std::string_view) const override { return false; }
    void SetSkin(std::string_view, std::string_view) override {}
    std::string GetSkinName() const override { return {}; }
    // The same node answers for every name, so the result is never null.
    Engine::Node* GetPivot(std::string_view) override { return &GetNode(); }

    // It has to heal its firer without delay: a continued play tests Hp in its first frame.
    std::shared_ptr<SkillData> RevivalSkillData;
    Engine::Ref<Engine::Node> FirePivot;
    Engine::Ref<Engine::Node> HitPivot;
    Battle::OperationController OperationController;
    // Null until Init, and OnUpdate uses it without a test.
    std::unique_ptr<Battle::ItemSkillContorller> ItemSkillContorller;
    Engine::Ref<Battle::BattleArea> BattleArea;
    Engine::Ref<PositionBouncer> Bouncer;
    Engine::Ref<Engine::SequenceController> OnHitSequencer;
    Engine::Ref<Engine::SequenceController> OnRevivalSequencer;
    // The ceiling for Heal. Init sets it and Hp to the same value.
    int MaxHp = 0;
    int Hp = 0;

private:
    // Holds a pointer back to this castle, so it is only valid as long as the castle itself.
    Battle::StateController _stateController{*this};
};

}
