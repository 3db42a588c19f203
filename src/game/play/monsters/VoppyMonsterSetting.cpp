/*
 * Describes the fields of a monster kind and its stats to the engine, and loads a kind by key.
 */
#include "game/play/monsters/VoppyMonsterSetting.h"

#include "engine/core/Describe.h"
#include "game/play/settings/SettingSO.h"

namespace Game::Voppy {

ENGINE_DESCRIBE(Game::Voppy::MonsterStat) {
    ENGINE_FIELDS(Hp, MaxHp, RegenAmount);
}

ENGINE_DESCRIBE(Game::Voppy::VoppyMonsterSetting, Engine::Asset) {
    ENGINE_FIELDS(ColorType, InitialSkin, Prefab, JuiceFxPrefab, PressFxPrefab, RevivalFxPrefab, RevivalTryFxPrefab,
                  Stat, Scale, HudColor);
}

// The key replaces {0}, so key "A" asks for "A.asset" in the VoppyMonster folder.
std::shared_ptr<const VoppyMonsterSetting> VoppyMonsterSetting::Load(std::string_view key) {
    return DataSetSO<VoppyMonsterSetting>::Get("Assets/ResAddressables/3.GameScene/SO/VoppyMonster/{0}.asset", key);
}

}
