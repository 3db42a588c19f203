/*
 * Describes the settings asset and its nested records to the engine, and answers lookups in its
 * tables. The two colour functions are static and read the shared settings through Get,
 * translating between a monster colour and its drawn colour. The other lookups work on the object
 * they are called on. A missing entry gives a fallback value in each case, so callers get no sign
 * of it beyond the error that ToUIColor logs.
 */
#include "game/play/settings/GameSettings.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/play/potion/PotionStackInfo.h"

#include <algorithm>

namespace Game {

ENGINE_DESCRIBE(Game::GameSettings, Engine::Asset) {
    ENGINE_FIELDS(TimeScale, UsePooling, Config, Diff, VisualSettings, BattleEnemySettings, VoppyMonsterSettings,
                  VoppyColorSettings, Combo, BossWarning, BossGaugeDivCounts, BossGauge);
}

ENGINE_DESCRIBE(Game::GameSettings::UseObjectPool) {
    ENGINE_FIELDS(BattleUnit, CommandExecutor);
}

ENGINE_DESCRIBE(Game::GameSettings::GameConfig) {
    ENGINE_FIELDS(StartDelay, WinEndDelay, LoseEndDelay, EndTimeScaleCurve, ItemUseDelayAds);
}

ENGINE_DESCRIBE(Game::GameSettings::GameDiff) {
    ENGINE_FIELDS(ExistOverflowDie, ExistDeadState, RevivalHP, RequireRevival, RevivalStateDuration,
                  FrequencyGenSameColor);
}

ENGINE_DESCRIBE(Game::GameSettings::VisualSetting) {
    ENGINE_FIELDS(BucketYOffset);
}

ENGINE_DESCRIBE(Game::GameSettings::BattleEnemySetting) {
    ENGINE_FIELDS(DelayDead, DelayPass);
}

ENGINE_DESCRIBE(Game::GameSettings::VoppyMonsterSetting) {
    ENGINE_FIELDS(DelayShot);
}

ENGINE_DESCRIBE(Game::GameSettings::VoppyColorSetting) {
    ENGINE_FIELDS(MonsterColorType, UIColor);
}

ENGINE_DESCRIBE(Game::GameSettings::ComboSetting) {
    ENGINE_FIELDS(NormalColor, ComboStackColor, RequireShow, RequireCombo, HolyTimeScaleCurve, HolyTimeScaleDuration,
                  HolyInputLockDuration);
}

ENGINE_DESCRIBE(Game::GameSettings::BossWarningSetting) {
    ENGINE_FIELDS(WarningTypeList, Duration, TimeScaleCurve, TimeScaleDuration);
}

ENGINE_DESCRIBE(Game::GameSettings::BossGaugeDivCount) {
    ENGINE_FIELDS(UNITTYPE, DivCount);
}

ENGINE_DESCRIBE(Game::GameSettings::BossGaugeSetting) {
    ENGINE_FIELDS(DelayDisapear);
}

// The first matching entry wins, so a second one for the same colour has no effect.
Engine::Color GameSettings::ToUIColor(MonsterColorType color) {
    for (const VoppyColorSetting& entry : Get().VoppyColorSettings) {
        if (entry.MonsterColorType == color)
            return entry.UIColor.WithAlpha(1);
    }
    Engine::Log::Error("[GameSettings] VoppyColorSettings has no entry for {}.", Engine::EnumName(color));
    return Engine::Color::White();
}

// The reverse lookup. It returns None without logging when nothing is close enough, and
// PotionStackInfo stores that None.
MonsterColorType GameSettings::ToMonsterColor(Engine::Color color) {
    for (const VoppyColorSetting& entry : Get().VoppyColorSettings) {
        const Engine::Color d = entry.UIColor - color;
        // Compares the squared distance over all four channels, alpha included, which allows for
        // rounding but little more. A difference of 0.000001 in one channel gives 1e-12 and
        // matches, while 0.001 gives 1e-6 and doesn't.
        if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f)
            return entry.MonsterColorType;
    }
    return MonsterColorType::None;
}

// Unit types without an entry get 5, the default page size of PotionStackInfoSet. A listed count
// is returned as it is, even when it is zero or negative.
int GameSettings::GetDivCount(UNITTYPE unitType) const {
    const auto entry = std::ranges::find(BossGaugeDivCounts, unitType, &BossGaugeDivCount::UNITTYPE);
    return entry == BossGaugeDivCounts.end() ? PotionStackInfoSet::DefaultDivCount : entry->DivCount;
}

// True only for listed types, so an empty list means no unit type has a warning.
bool GameSettings::BossWarningSetting::IsWarning(UNITTYPE unitType) const {
    return std::ranges::count(WarningTypeList, unitType) != 0;
}

}
