#pragma once

#include "kit/ui/UIBase.h"

namespace Game {
class GameInstance;
}

namespace Game::inline UI {

class BattleUnitHudController;
class ComboHudController;
class UI_Monster_GaugeController;
class UIBossWarning;
class VoppyMonsterHudController;

// The page of things that follow the play's world: combo counts, monster gauges and the boss warning.
class GameHud final : public Mox::UI::UIBase {
public:
    ENGINE_OBJECT(GameHud);

    void Init(GameInstance& gameInstance);

    bool IgnoreTransparentBack() const override { return true; }
    void OnEnter() override {}
    void OnExit() override {}

    Engine::Ref<UI::VoppyMonsterHudController> VoppyMonsterHudController;
    Engine::Ref<UI::UI_Monster_GaugeController> UI_Monster_GaugeController;
    Engine::Ref<UI::BattleUnitHudController> BattleUnitHudController;
    Engine::Ref<UI::ComboHudController> ComboHudController;
    Engine::Ref<UIBossWarning> Warning;
};

}
