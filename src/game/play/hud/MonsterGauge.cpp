#include "game/play/hud/MonsterGauge.h"

#include "engine/core/Describe.h"
#include "game/play/monsters/VoppyMonster.h"
#include "game/play/settings/ViewSettings.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::UI_Monster_Gauge, Game::UIHudBase) {
    ENGINE_FIELDS(Root, Hp, Gradient2Bg, Gradient2, Slider);
}

void UI_Monster_Gauge::SetTarget(Voppy::VoppyMonster& voppyMonster) {
    _voppyMonster = voppyMonster;
    const Engine::Gradient& colors = voppyMonster.MonsterSetting()->HudColor;
    for (const auto& gradient : {Gradient2Bg, Gradient2}) {
        gradient->From = colors.Evaluate(0);
        gradient->To = colors.Evaluate(1);
    }
    OnUpdate(0);
}

void UI_Monster_Gauge::OnUpdate(float) {
    if (!_voppyMonster)
        return;
    const auto& look = HudSettings::Get().MonsterGaugeHud;
    Root->SetScale(look.Scale);
    const glm::vec3 position = _voppyMonster->GetNode().WorldPosition() + look.Offset;
    GetNode().SetWorldPosition(glm::vec3(position.x, position.y, 0));

    const Voppy::MonsterStatController& stat = _voppyMonster->StatController;
    const float refill = stat.RegenTime > 0 ? stat.RegenTimer / stat.RegenTime : 0;
    Slider->FillAmount = stat.Hp() == stat.MaxHp() ? 1 : refill;
    Hp->SetText(std::to_string(stat.Hp()));
}

ENGINE_DESCRIBE(Game::UI_Monster_GaugeController, Game::UIHudContorllerBase) {}

void UI_Monster_GaugeController::Init() {
    Event::OnCreateVoppyMonster::AddListener(*this, [this](const Event::OnCreateVoppyMonster& created) {
        if (UI_Monster_Gauge* gauge = created.VoppyMonster ? Take() : nullptr)
            gauge->SetTarget(*created.VoppyMonster);
    });
}

}
