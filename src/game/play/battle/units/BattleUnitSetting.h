#pragma once

#include "game/play/battle/skills/SkillInfo.h"
#include "game/play/battle/units/AnimationProxies.h"
#include "game/play/potion/MonsterColorType.h"

#include <ranges>

namespace Game::Command {
class CommandDataSet;
}

namespace Game::Battle {

inline namespace Unit {
class BattleUnitSettingBase : public Engine::Asset {
protected:
    BattleUnitSettingBase() = default;
};
}

// How one kind of enemy looks and what it can do. The enemy table names it by its Code.
class BattleUnitSetting final : public BattleUnitSettingBase {
public:
    ENGINE_OBJECT(BattleUnitSetting);

    enum class State { Idle, Walk, Attack1, Attack2, CastSkill1, CastSkill2, Hit, Die1, Die2, FireSkill1 };
    BOOST_DESCRIBE_NESTED_ENUM(State, Idle, Walk, Attack1, Attack2, CastSkill1, CastSkill2, Hit, Die1, Die2, FireSkill1)

    struct StateName {
        ENGINE_RECORD(StateName);
        BattleUnitSetting::State State{};
        std::string Name;
    };

    struct StateAnimProxy {
        ENGINE_RECORD(StateAnimProxy);
        BattleUnitSetting::State State{};
        std::shared_ptr<IAnimationProxy> AnimationProxy;
    };

    struct Decoration {
        ENGINE_RECORD(Decoration);
        ColorSkinEnum Skin{};
        Engine::AssetRef Prefab;
    };
    using ArmorAsset = Decoration;
    using VehicleAsset = Decoration;

    // Null when it fails to load.
    static std::shared_ptr<const BattleUnitSetting> LoadAsset(std::string_view key);

    // Of the state's sequence; empty when it has none.
    std::string_view GetName(State state) const;
    // A view, because every walking enemy asks in every frame.
    auto GetAnimProxies(State state) const {
        return std::views::filter(StateProxies, [state](const StateAnimProxy& entry) {
            return entry.State == state && entry.AnimationProxy;
        });
    }
    const ArmorAsset* GetArmorAsset(ColorSkinEnum color) const;
    const VehicleAsset* GetVehicleAsset(ColorSkinEnum color) const;

    Engine::AssetRef Prefab;
    float Scale = 1;
    std::string InitialSkin;
    std::shared_ptr<Command::CommandDataSet> PassVisual;
    std::shared_ptr<Command::CommandDataSet> DeadVisual;
    std::vector<StateName> StateNames;
    // A state that has proxies plays only those.
    std::vector<StateAnimProxy> StateProxies;
    std::vector<Skill::SkillSet> SkillSet;
    std::vector<ArmorAsset> ArmorAssets;
    std::vector<VehicleAsset> VehicleAssets;
};

}
