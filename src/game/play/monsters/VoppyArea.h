#pragma once

#include "engine/core/Asset.h"
#include "game/play/Controllers.h"
#include "game/play/potion/MonsterColorType.h"

namespace Game::Voppy {

class BucketController;
class VoppyMonster;
class VoppyMonsterSetting;

// The shelf: one slot for each monster that the stage lists.
class VoppyUnitController final : public VoppyController {
public:
    ENGINE_OBJECT(VoppyUnitController);

    void Init(Voppy::VoppyArea& voppyArea, Row<StageDataTableRecord> stageData) override;
    void OnUpdate(float deltaTime) override;

    VoppyMonster* Get(int uid) const;
    // The colours that the player can pour, in slot order.
    std::vector<MonsterColorType> GetColorList() const;
    Engine::Node* GetRoot(int index) const;
    // The monster in the index-th place of the shelf, locked or not.
    VoppyMonster* OnShelf(int index) const;

    std::vector<Engine::Ref<Engine::Node>> Positions;
    Engine::AssetRef MonsterRef;
    // The unlocked ones, in slot order.
    std::vector<Engine::Ref<VoppyMonster>> MonsterContainer;

private:
    void OnDestroy() override;
    void Create(int index, bool isLock, std::shared_ptr<const VoppyMonsterSetting> setting);
};

// The lower half of the play: the monsters and the bucket.
class VoppyArea final : public BaseController {
public:
    ENGINE_OBJECT(VoppyArea);

    void Init(GameInstance& ins, Row<StageDataTableRecord> stageData) override;
    void OnUpdate(float deltaTime) override;

    Engine::Ref<Voppy::VoppyUnitController> VoppyUnitController;
    Engine::Ref<Voppy::BucketController> BucketController;
};

}
