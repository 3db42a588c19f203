/*
 * Fills the shelf with the stage's monsters and runs them together with the bucket.
 * VoppyUnitController tries to make a monster for each listed position and keeps the unlocked ones
 * in MonsterContainer, which updates, lookups by uid and the colour list go through. VoppyArea
 * updates the monsters before the bucket.
 */
#include "game/play/monsters/VoppyArea.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "game/play/monsters/VoppyBucket.h"
#include "game/play/monsters/VoppyMonster.h"
#include "kit/assets/AssetService.h"

#include <algorithm>

namespace Game::Voppy {

ENGINE_DESCRIBE(Game::Voppy::VoppyUnitController, Engine::Component) {
    ENGINE_FIELDS(Positions, MonsterRef);
}

ENGINE_DESCRIBE(Game::Voppy::VoppyArea, Engine::Component) {
    ENGINE_FIELDS(VoppyUnitController, BucketController);
}

void VoppyUnitController::Init(Voppy::VoppyArea& voppyArea, Row<StageDataTableRecord> stageData) {
    // The row is moved away here, so the loop reads the StageData member instead.
    VoppyController::Init(voppyArea, std::move(stageData));
    int index = 0;
    // The index grows for locked entries too, which keeps each monster at its own place on the
    // shelf.
    for (const auto& [name, unlocked] : StageData->MonsterPosition())
        Create(index++, unlocked == 0, VoppyMonsterSetting::Load(name));
}

void VoppyUnitController::Create(int index, bool isLock, std::shared_ptr<const VoppyMonsterSetting> setting) {
    Engine::Node* root = GetRoot(index);
    const auto monster = root ? Ostrel::AssetService::Instantiate<VoppyMonster>(MonsterRef, root) : nullptr;
    if (!monster)
        return;
    // A monster that does not open is removed with its node and gets no uid.
    if (!monster->Open(*this, isLock, std::move(setting)))
        return monster->GetNode().Destroy();
    if (!isLock) {
        // Uids count unlocked monsters only: with slot 1 locked, slots 0 and 2 get the base and
        // the base plus 1.
        monster->SetUid(Define::Uid::VoppyMonster + static_cast<int>(MonsterContainer.size()));
        MonsterContainer.push_back(monster);
    }
}

void VoppyUnitController::OnUpdate(float deltaTime) {
    for (const auto& monster : MonsterContainer)
        monster->OnUpdate(deltaTime);
}

VoppyMonster* VoppyUnitController::Get(int uid) const {
    const auto found =
        std::ranges::find_if(MonsterContainer, [uid](const auto& monster) { return monster->Uid() == uid; });
    return found == MonsterContainer.end() ? nullptr : found->Get();
}

std::vector<MonsterColorType> VoppyUnitController::GetColorList() const {
    std::vector<MonsterColorType> colors;
    for (const auto& monster : MonsterContainer) {
        // A colour is listed once, where it first appears: A, B, A gives A, B.
        if (const MonsterColorType color = monster->MonsterSetting()->ColorType; std::ranges::count(colors, color) == 0)
            colors.push_back(color);
    }
    return colors;
}

Engine::Node* VoppyUnitController::GetRoot(int index) const {
    return index >= 0 && index < std::ssize(Positions) ? Positions[index].Get() : nullptr;
}

// Searches below the slot's node, since a locked monster is not in MonsterContainer.
VoppyMonster* VoppyUnitController::OnShelf(int index) const {
    Engine::Node* root = GetRoot(index);
    return root ? root->FindBelow<VoppyMonster>() : nullptr;
}

void VoppyUnitController::OnDestroy() {
    // The container is emptied before the loop, so code reached from Release no longer finds these
    // monsters in it.
    for (const auto& monster : std::exchange(MonsterContainer, {})) {
        if (monster)
            monster->Release();
    }
}

// The monsters subscribe first, so a squeezed one aims its juice before the bucket slides.
void VoppyArea::Init(GameInstance& ins, Row<StageDataTableRecord> stageData) {
    BaseController::Init(ins, std::move(stageData));
    VoppyUnitController->Init(*this, StageData);
    BucketController->Init(*this, StageData);
}

void VoppyArea::OnUpdate(float deltaTime) {
    VoppyUnitController->OnUpdate(deltaTime);
    BucketController->OnUpdate(deltaTime);
}

}
