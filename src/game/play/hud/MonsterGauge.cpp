/*
 * Places a gauge at its monster and fills it from the monster's stat controller. The controller
 * takes a pooled gauge when a monster is created and gives it that monster through SetTarget,
 * after which OnUpdate follows it. Two small targets turn the stats into a label and a fraction,
 * and OnUpdate chooses between them.
 */
#include "game/play/hud/MonsterGauge.h"

#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "game/play/monsters/VoppyMonster.h"
#include "game/play/settings/ViewSettings.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::UI_Monster_Gauge, Game::UIHudBase) {
    ENGINE_FIELDS(Root, Hp, Gradient2Bg, Gradient2, Slider);
}

std::string UI_Monster_Gauge::HpHudTarget::GetLabel() const {
    return std::to_string(Monster->StatController.Hp());
}

float UI_Monster_Gauge::HpHudTarget::ProgressValue() const {
    const Voppy::MonsterStatController& stat = Monster->StatController;
    // A maximum of 0 counts as full, which also avoids dividing by zero.
    return stat.MaxHp() > 0 ? static_cast<float>(stat.Hp()) / static_cast<float>(stat.MaxHp()) : 1;
}

std::string UI_Monster_Gauge::RegenHudTarget::GetLabel() const {
    const Voppy::MonsterStatController& stat = Monster->StatController;
    // A timer of 1.5 out of 6 reads 1.50/6.00.
    return Engine::Format("{0:F2}/{1:F2}", stat.RegenTimer, stat.RegenTime);
}

float UI_Monster_Gauge::RegenHudTarget::ProgressValue() const {
    const Voppy::MonsterStatController& stat = Monster->StatController;
    return stat.RegenTime > 0 ? stat.RegenTimer / stat.RegenTime : 0;
}

void UI_Monster_Gauge::SetTarget(Voppy::VoppyMonster& voppyMonster) {
    // All three references must change together: OnUpdate tests _voppyMonster alone before it uses
    // the two targets.
    _voppyMonster = HpHud.Monster = RegenHud.Monster = voppyMonster;
    const Engine::Gradient& colors = voppyMonster.MonsterSetting()->HudColor;
    for (const auto& gradient : {Gradient2Bg, Gradient2}) {
        // Just the two ends of the monster's gradient are used; colours between them are lost.
        gradient->From = colors.Evaluate(0);
        gradient->To = colors.Evaluate(1);
    }
    // Draws at once, so a reused gauge does not show its former monster's place and values until
    // the next update.
    OnUpdate(0);
}

void UI_Monster_Gauge::OnUpdate(float) {
    if (!_voppyMonster)
        return;
    const auto& look = HudSettings::Get().MonsterGaugeHud;
    Root->SetScale(look.Scale);
    const glm::vec3 position = _voppyMonster->GetNode().WorldPosition() + look.Offset;
    // Depth is dropped, so gauges share the plane at z 0 whatever the monster's depth.
    GetNode().SetWorldPosition(glm::vec3(position.x, position.y, 0));

    // A full monster shows a full bar. Otherwise the bar is the refill: with 2 of 3 left and a
    // timer of 1.5 out of 6, it fills 0.25, not 0.67.
    Slider->FillAmount = HpHud.ProgressValue() == 1 ? 1 : RegenHud.ProgressValue();
    Hp->SetText(HpHud.GetLabel());
}

ENGINE_DESCRIBE(Game::UI_Monster_GaugeController, Game::UIHudContorllerBase) {}

void UI_Monster_GaugeController::Init() {
    Event::OnCreateVoppyMonster::AddListener(*this, [this](const Event::OnCreateVoppyMonster& created) {
        // The conditions come before Take, so an event without a monster takes nothing from the
        // pool.
        if (UI_Monster_Gauge* gauge = ShowHud() && created.VoppyMonster ? Take() : nullptr)
            gauge->SetTarget(*created.VoppyMonster);
    });
}

}
