#pragma once

#include "engine/core/Curve.h"
#include "game/play/settings/SettingSO.h"

// The tuning assets that only decide how the play looks.
namespace Game {

namespace Command {
class CommandDataSet;
}

class HudSettings final : public SettingSO<HudSettings> {
public:
    ENGINE_OBJECT(HudSettings);

    struct ComboHudSetting {
        ENGINE_RECORD(ComboHudSetting);
        // From the enemy that was hit.
        glm::vec3 Offset{0};
        float Duration = 0;
    };

    struct MonsterGaugeSetting {
        ENGINE_RECORD(MonsterGaugeSetting);
        glm::vec3 Scale{1};
        glm::vec3 Offset{0};
    };

    ComboHudSetting ComboHud;
    MonsterGaugeSetting MonsterGaugeHud;
};

class PotionShotSettings final : public SettingSO<PotionShotSettings> {
public:
    ENGINE_OBJECT(PotionShotSettings);

    using VisualSet = std::shared_ptr<Command::CommandDataSet>;

    // The first pair that is reached wins, so lists go from the highest value down.
    struct ShotVisualPair {
        ENGINE_RECORD(ShotVisualPair);
        int ReqValue = 0;
        VisualSet ShotVisualSet;
    };

    VisualSet GetThrowNormal(int combo) const;
    VisualSet GetThrowSpecial(int holyShotCnt) const;

    VisualSet ShotNormalDefault;
    std::vector<ShotVisualPair> NormalPairs;
    VisualSet ShotSpecialDefault;
    std::vector<ShotVisualPair> SpecialPairs;
};

class VisualSettings final : public SettingSO<VisualSettings> {
public:
    ENGINE_OBJECT(VisualSettings);

    struct FieldSetting {
        ENGINE_RECORD(FieldSetting);
        std::string Code;
        Engine::Color EnvColor;
        Engine::AssetRef BgPrefab;
    };

    // The names of the skeletons' nodes in an enemy's template.
    struct SpineGo {
        ENGINE_RECORD(SpineGo);
        std::string Base;
        std::string Vehicle;
    };

    struct CameraShakeSetting {
        ENGINE_RECORD(CameraShakeSetting);
        float Magnitude = 0;
        float Duration = 0;
    };

    // The first background for a code that none has; null when there are none.
    const FieldSetting* GetBackground(std::string_view code) const;

    std::vector<FieldSetting> BattleBgList;
    SpineGo SpineName;
    CameraShakeSetting CamShake;
};

class CameraSettings final : public SettingSO<CameraSettings> {
public:
    ENGINE_OBJECT(CameraSettings);

    float TransitionIn = 0;
    Engine::Curve TransitionInCurve;
    float TransitionOut = 0;
    Engine::Curve TransitionOutCurve;
};

}
