#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Gradient.h"
#include "game/play/potion/MonsterColorType.h"

namespace Game::Voppy {

// There is one idle pose for each hit point from 0 to 5.
struct MonsterStat {
    ENGINE_RECORD(MonsterStat);
    int Hp = 0;
    int MaxHp = 0;
    int RegenAmount = 0;
};

// One kind of monster.
class VoppyMonsterSetting final : public Engine::Asset {
public:
    ENGINE_OBJECT(VoppyMonsterSetting);

    // Null when it fails to load.
    static std::shared_ptr<const VoppyMonsterSetting> Load(std::string_view key);

    MonsterColorType ColorType{};
    std::string InitialSkin;
    Engine::AssetRef Prefab;
    Engine::AssetRef JuiceFxPrefab;
    // These three destroy themselves.
    Engine::AssetRef PressFxPrefab;
    Engine::AssetRef RevivalFxPrefab;
    Engine::AssetRef RevivalTryFxPrefab;
    MonsterStat Stat;
    glm::vec2 Scale{1};
    Engine::Gradient HudColor;
};

}
