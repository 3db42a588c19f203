#pragma once

#include "engine/core/Curve.h"
#include "game/data/tables/Enums.h"
#include "game/play/potion/MonsterColorType.h"
#include "game/play/settings/SettingSO.h"

namespace Game {

// The play's rules and timings. Times are seconds.
class GameSettings final : public SettingSO<GameSettings> {
public:
    ENGINE_OBJECT(GameSettings);

    static constexpr std::string_view Path = "GameSettings";

    struct UseObjectPool {
        ENGINE_RECORD(UseObjectPool);
        bool BattleUnit = false;
        bool CommandExecutor = false;
    };

    struct GameConfig {
        ENGINE_RECORD(GameConfig);
        float StartDelay = 0;
        float WinEndDelay = 0;
        float LoseEndDelay = 0;
        Engine::Curve EndTimeScaleCurve;
        // Between a watched ad and the item that it paid for.
        float ItemUseDelayAds = 0;
    };

    struct GameDiff {
        ENGINE_RECORD(GameDiff);
        bool ExistOverflowDie = false;
        // A monster squeezed dry stays so until it is tapped back to life.
        bool ExistDeadState = false;
        int RevivalHP = 0;
        int RequireRevival = 0;
        float RevivalStateDuration = 0;
        // Added to every colour's weight when an enemy's potions are drawn.
        float FrequencyGenSameColor = 0;
    };

    struct VisualSetting {
        ENGINE_RECORD(VisualSetting);
        float BucketYOffset = 0;
    };

    // How long an enemy lingers.
    struct BattleEnemySetting {
        ENGINE_RECORD(BattleEnemySetting);
        float DelayDead = 0;
        float DelayPass = 0;
    };

    struct VoppyMonsterSetting {
        ENGINE_RECORD(VoppyMonsterSetting);
        // Between the tap on the bucket and the throw.
        float DelayShot = 0;
    };

    struct VoppyColorSetting {
        ENGINE_RECORD(VoppyColorSetting);
        Common::MonsterColorType MonsterColorType{};
        Engine::Color UIColor;
    };

    struct ComboSetting {
        ENGINE_RECORD(ComboSetting);
        Engine::Color NormalColor;
        Engine::Color ComboStackColor;
        // Hits in a row from which the count shows, and that charge one special shot.
        int RequireShow = 0;
        int RequireCombo = 0;
        Engine::Curve HolyTimeScaleCurve;
        float HolyTimeScaleDuration = 0;
        float HolyInputLockDuration = 0;
    };

    struct BossWarningSetting {
        ENGINE_RECORD(BossWarningSetting);
        bool IsWarning(UNITTYPE unitType) const;

        std::vector<UNITTYPE> WarningTypeList;
        float Duration = 0;
        Engine::Curve TimeScaleCurve;
        float TimeScaleDuration = 0;
    };

    // How many potions one page of an enemy's gauge holds.
    struct BossGaugeDivCount {
        ENGINE_RECORD(BossGaugeDivCount);
        ::UNITTYPE UNITTYPE{};
        int DivCount = 0;
    };

    struct BossGaugeSetting {
        ENGINE_RECORD(BossGaugeSetting);
        float DelayDisapear = 0;
    };

    // White, with a logged error, for a colour that has no entry.
    static Engine::Color ToUIColor(MonsterColorType color);
    static MonsterColorType ToMonsterColor(Engine::Color color);
    int GetDivCount(UNITTYPE unitType) const;

    float TimeScale = 1;
    UseObjectPool UsePooling;
    GameConfig Config;
    GameDiff Diff;
    VisualSetting VisualSettings;
    BattleEnemySetting BattleEnemySettings;
    VoppyMonsterSetting VoppyMonsterSettings;
    std::vector<VoppyColorSetting> VoppyColorSettings;
    ComboSetting Combo;
    BossWarningSetting BossWarning;
    std::vector<BossGaugeDivCount> BossGaugeDivCounts;
    BossGaugeSetting BossGauge;
};

}
