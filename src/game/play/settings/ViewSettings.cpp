/*
 * Describes the look settings' fields to the engine and answers two kinds of lookup on them. Throw
 * visuals are picked by threshold from a combo or special shot count, with a default set behind
 * them; backgrounds are picked by code, with the first entry behind them.
 */
#include "game/play/settings/ViewSettings.h"

#include "engine/core/Describe.h"
#include "game/play/commands/CommandData.h"

#include <algorithm>

namespace Game {
namespace {

using VisualSet = PotionShotSettings::VisualSet;

// With ReqValue 10 before 5, a value of 12 takes the 10 entry, 7 takes the 5 entry and 3 gets the
// fallback. Were 5 listed first, 12 would stop there, since the search does not look for the
// closest match.
VisualSet FirstReached(const std::vector<PotionShotSettings::ShotVisualPair>& pairs, int value, VisualSet fallback) {
    const auto pair = std::ranges::find_if(pairs, [value](const auto& entry) { return value >= entry.ReqValue; });
    if (pair == pairs.end())
        return fallback;
    return pair->ShotVisualSet;
}

}

ENGINE_DESCRIBE(Game::HudSettings, Engine::Asset) {
    ENGINE_FIELDS(ComboHud, MonsterGaugeHud);
}

ENGINE_DESCRIBE(Game::HudSettings::ComboHudSetting) {
    ENGINE_FIELDS(Offset, Duration);
}

ENGINE_DESCRIBE(Game::HudSettings::MonsterGaugeSetting) {
    ENGINE_FIELDS(Scale, Offset);
}

ENGINE_DESCRIBE(Game::PotionShotSettings, Engine::Asset) {
    ENGINE_FIELDS(ShotNormalDefault, NormalPairs, ShotSpecialDefault, SpecialPairs);
}

ENGINE_DESCRIBE(Game::PotionShotSettings::ShotVisualPair) {
    ENGINE_FIELDS(ReqValue, ShotVisualSet);
}

ENGINE_DESCRIBE(Game::VisualSettings, Engine::Asset) {
    ENGINE_FIELDS(BattleBgList, SpineName, CamShake);
}

ENGINE_DESCRIBE(Game::VisualSettings::FieldSetting) {
    ENGINE_FIELDS(Code, EnvColor, BgPrefab);
}

ENGINE_DESCRIBE(Game::VisualSettings::SpineGo) {
    ENGINE_FIELDS(Base, Vehicle);
}

ENGINE_DESCRIBE(Game::VisualSettings::CameraShakeSetting) {
    ENGINE_FIELDS(Magnitude, Duration);
}

ENGINE_DESCRIBE(Game::CameraSettings, Engine::Asset) {
    ENGINE_FIELDS(TransitionIn, TransitionInCurve, TransitionOut, TransitionOutCurve);
}

VisualSet PotionShotSettings::GetThrowNormal(int combo) const {
    return FirstReached(NormalPairs, combo, ShotNormalDefault);
}

VisualSet PotionShotSettings::GetThrowSpecial(int holyShotCnt) const {
    return FirstReached(SpecialPairs, holyShotCnt, ShotSpecialDefault);
}

const VisualSettings::FieldSetting* VisualSettings::GetBackground(std::string_view code) const {
    // The fallback below takes front(), which needs at least one entry.
    if (BattleBgList.empty())
        return nullptr;
    // Codes are compared exactly, and the first of equal ones wins.
    const auto field = std::ranges::find(BattleBgList, code, &FieldSetting::Code);
    return field == BattleBgList.end() ? &BattleBgList.front() : &*field;
}

}
