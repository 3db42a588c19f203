/*
 * Loads an enemy's settings by key and answers lookups by state or colour. The lookups search
 * short lists from the front, so the first of two duplicate entries wins.
 */
#include "game/play/battle/units/BattleUnitSetting.h"

#include "engine/core/Describe.h"
#include "game/play/commands/CommandData.h"

namespace Game::Battle {
namespace {

using Decoration = BattleUnitSetting::Decoration;

const Decoration* FindSkin(const std::vector<Decoration>& decorations, ColorSkinEnum skin) {
    const auto found = std::ranges::find(decorations, skin, &Decoration::Skin);
    // Points into the setting's own list: it is good only while the asset lives and the list is
    // unchanged.
    return found == decorations.end() ? nullptr : &*found;
}

}

ENGINE_DESCRIBE(Game::Battle::BattleUnitSetting, Engine::Asset) {
    ENGINE_FIELDS(Prefab, Scale, InitialSkin, PassVisual, DeadVisual, StateNames, StateProxies, SkillSet, ArmorAssets,
                  VehicleAssets);
}

ENGINE_DESCRIBE(Game::Battle::BattleUnitSetting::StateName) {
    ENGINE_FIELDS(State, Name);
}

ENGINE_DESCRIBE(Game::Battle::BattleUnitSetting::StateAnimProxy) {
    ENGINE_FIELDS(State, AnimationProxy);
}

ENGINE_DESCRIBE(Game::Battle::BattleUnitSetting::Decoration) {
    ENGINE_FIELDS(Skin, Prefab);
}

std::shared_ptr<const BattleUnitSetting> BattleUnitSetting::LoadAsset(std::string_view key) {
    // The key replaces {0}, so it is the asset's bare name without folder or extension.
    return DataSetSO<BattleUnitSetting>::Get("Assets/ResAddressables/3.GameScene/SO/BattleUnit/{0}.asset", key);
}

std::string_view BattleUnitSetting::GetName(State state) const {
    const auto found = std::ranges::find(StateNames, state, &StateName::State);
    // An empty view is harmless to BattleFacade::PlayAnimation, which ignores empty names.
    // Otherwise the view borrows the entry's string and must not outlive the setting.
    return found == StateNames.end() ? std::string_view() : found->Name;
}

const Decoration* BattleUnitSetting::GetArmorAsset(ColorSkinEnum color) const {
    return FindSkin(ArmorAssets, color);
}

const Decoration* BattleUnitSetting::GetVehicleAsset(ColorSkinEnum color) const {
    return FindSkin(VehicleAssets, color);
}

}
