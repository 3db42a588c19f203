#pragma once

#include "engine/scene/Node.h"
#include "game/data/tables/Records.h"

// The bases of the two play areas and of their parts. The play updates them itself, with 0 while it is paused.
namespace Game {

class GameInstance;
namespace Battle {
class BattleArea;
}
namespace Voppy {
class VoppyArea;
}

class BaseMono : public Engine::Component {
public:
    virtual void OnUpdate(float deltaTime) = 0;

    Row<StageDataTableRecord> StageData;
};

class BaseController : public BaseMono {
public:
    virtual void Init(GameInstance& ins, Row<StageDataTableRecord> stageData);

    Engine::Ref<GameInstance> GameIns;
};

class BattleController : public BaseMono {
public:
    virtual void Init(Battle::BattleArea& battleArea, Row<StageDataTableRecord> stageData);

    Engine::Ref<Battle::BattleArea> BattleArea;
};

class VoppyController : public BaseMono {
public:
    virtual void Init(Voppy::VoppyArea& voppyArea, Row<StageDataTableRecord> stageData);

    Engine::Ref<Voppy::VoppyArea> VoppyArea;
};

}
