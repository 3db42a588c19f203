#pragma once

#include "game/data/tables/Records.h"
#include "game/play/battle/skills/TargetRules.h"

namespace Game {
class GameInstance;
}

namespace Game::Command {
class CommandContext;
}

namespace Game::Battle {

class SkillData;

// One firing of a skill. Its operations may outlast the firer, so it remembers what they need of it.
class SkillContext {
public:
    SkillContext(GameInstance& gameInstance, int firedUid, std::shared_ptr<const SkillData> skill);

    // Null once that target has left the play.
    IBattleTarget* Get(int targetUid) const;
    const BattleTargets& Find();

    // Where the firer stands, and where its hit pivot shows in the main camera's world; as last seen once it is gone.
    glm::vec3 FiredPosition() const;
    glm::vec3 FiredHitPosition() const;

    // For a visual that follows the firer and the target, in the main camera's world.
    std::shared_ptr<Command::CommandContext> CreateContext(IBattleTarget* target) const;
    // For one from the firer to a point, in the battle's world.
    std::shared_ptr<Command::CommandContext> CreateContext(glm::vec3 targetPostion) const;

    // What the source gives for the target. One that the designer left out is logged, and gives zero.
    template <class Source>
    auto ValueOf(const std::shared_ptr<Source>& source, IBattleTarget& target) const {
        if (!source)
            LogMissing("value");
        return source ? source->GetValue(*this, target) : decltype(source->GetValue(*this, target)){};
    }
    void LogMissing(std::string_view what) const;

    Engine::Ref<GameInstance> GameIns;
    int FiredUid;
    Engine::Ref<IBattleTarget> Fired;
    // Null unless the firer is an enemy.
    Row<EnemyDataTableRecord> FiredEnemyData;
    BattleTargets TargetList;

private:
    std::shared_ptr<const SkillData> _skill;
    mutable glm::vec3 _firedPosition{0};
    mutable glm::vec3 _firedHitPosition{0};
};

}
