#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/data/tables/Records.h"
#include "game/play/events/EventRouter.h"
#include "game/play/potion/PotionStackInfo.h"

namespace Game::Battle {
class BattleUnit;
struct BattleUnitStock;
class IBattleTarget;
}

namespace Game::Voppy {
class VoppyMonster;
}

// A Ref to an enemy is empty once that enemy has gone back to its pool.
namespace Game::Event {

inline namespace UI {

struct OnUseItem final : EventRouter::Event<OnUseItem> {
    static constexpr std::string_view Name = "Game.Event.UI.OnUseItem";
    int ItemSlotId = 0;
    Row<ItemDataTableRecord> ItemData;
};

struct OnChangeCombo final : EventRouter::Event<OnChangeCombo> {
    static constexpr std::string_view Name = "Game.Event.UI.OnChangeCombo";
    int Before = 0;
    int After = 0;
    // The change completed a stack, and the count starts again.
    bool IsCharging = false;
};

}

inline namespace VoppyArea {

struct OnCreateVoppyMonster final : EventRouter::Event<OnCreateVoppyMonster> {
    static constexpr std::string_view Name = "Game.Event.VoppyArea.OnCreateVoppyMonster";
    Engine::Ref<Voppy::VoppyMonster> VoppyMonster;
};

struct OnSqueezeMonster final : EventRouter::Event<OnSqueezeMonster> {
    static constexpr std::string_view Name = "Game.Event.VoppyArea.OnSqueezeMonster";
    int Uid = 0;
    MonsterColorType Color{};
    // Where it was touched, and where it stands.
    glm::vec2 ColPos{0};
    glm::vec2 Pos{0};
};

struct OnReadyBucket final : EventRouter::Event<OnReadyBucket> {
    static constexpr std::string_view Name = "Game.Event.VoppyArea.OnReadyBucket";
    Potion StackInfo;
};

}

inline namespace BattleArea {

struct OnCreateEnemy final : EventRouter::Event<OnCreateEnemy> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnCreateEnemy";
    Engine::Ref<Battle::BattleUnit> BattleUnit;
};

struct OnEnemyPass final : EventRouter::Event<OnEnemyPass> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnEnemyPass";
    Engine::Ref<Battle::BattleUnit> BattleUnit;
};

struct OnEnemyDead final : EventRouter::Event<OnEnemyDead> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnEnemyDead";
    Engine::Ref<Battle::BattleUnit> BattleUnit;
};

struct OnDamageCastle final : EventRouter::Event<OnDamageCastle> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnDamageCastle";
    int PreHp = 0;
    int Hp = 0;
};

struct OnHealCastle final : EventRouter::Event<OnHealCastle> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnHealCastle";
    int PreHp = 0;
    int Hp = 0;
};

// One for each potion that an enemy accepts.
struct OnHitEnemy final : EventRouter::Event<OnHitEnemy> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnHitEnemy";
    Engine::Ref<Battle::BattleUnit> BattleUnit;
    // Kept here because the unit may be back in its pool by the time this is heard.
    UNITTYPE UnitType{};
    // The hit emptied a page, and the next one is up.
    bool ChangedHpSeq = false;
    bool IsDead = false;
    Potion PotionStackInfo;
};

struct OnDropReward final : EventRouter::Event<OnDropReward> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnDropReward";
    Engine::Ref<Battle::BattleUnit> BattleUnit;
    Row<StageRewardDataTableRecord> RewardData;
};

struct OnDeadExpireEnemy final : EventRouter::Event<OnDeadExpireEnemy> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnDeadExpireEnemy";
    int Uid = 0;
    std::shared_ptr<const Battle::BattleUnitStock> Info;
};

using RewardRows = std::vector<Row<StageRewardDataTableRecord>>;
using StageScores = Engine::OrderedMap<RANK_SCORE_TYPE, int>;

struct OnGameEnd final : EventRouter::Event<OnGameEnd> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnGameEnd";
    Row<StageDataTableRecord> StageData;
    bool IsClear = false;
    bool HasContinue = false;
    // Both granted already, and empty for a loss.
    RewardRows RewardList;
    RewardRows DropList;
    StageScores StageScore;
    Engine::OrderedMap<ITEMTYPE, int> ItemUseCounts;
    int LeftEnemyCount = 0;
    int LeftTimeSec = 0;
};

struct OnGameContinue final : EventRouter::Event<OnGameContinue> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnGameContinue";
};

// An ordinary shot has landed.
struct OnShotEnd final : EventRouter::Event<OnShotEnd> {
    static constexpr std::string_view Name = "Game.Event.BattleArea.OnShotEnd";
    // It had a target, even if the target refused the potion.
    bool IsHit = false;
    Engine::Ref<Battle::IBattleTarget> BattleUnit;
    // The target's hit pivot as last seen, for when it is gone.
    glm::vec3 Position{0};
};

}

}
