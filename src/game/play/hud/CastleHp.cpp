/*
 * Shows the castle's hit points as a row of icons. Init builds the row from the stage's Hp and
 * subscribes to the damage and heal events, whose new totals both go to UpdateUI. That redraws the
 * whole row from the total, so no event depends on the one before it.
 */
#include "game/play/hud/CastleHp.h"

#include "engine/core/Describe.h"
#include "game/play/GameCache.h"
#include "game/play/events/GameEvents.h"
#include "game/ui/HapticManager.h"
#include "kit/assets/AssetService.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::UI_HplCount_Icon, Engine::Component) {
    ENGINE_FIELDS(Icon, DisappearSeq, WarningSeq);
}

void UI_HplCount_Icon::SetIcon(bool active) {
    // Asked before SetActive, which changes the answer: the sequence plays only on the step from
    // shown to hidden, not again at later redraws.
    if (Icon->IsActive() && !active)
        DisappearSeq->Play();
    Icon->SetActive(active);
}

ENGINE_DESCRIBE(Game::CastleHp, Engine::Component) {
    ENGINE_FIELDS(HpIcon, Root);
}

void CastleHp::Init() {
    for (int i = 0; i < GameCache::Current().StageData->Hp; ++i) {
        if (const auto icon = Ostrel::AssetService::Instantiate<UI_HplCount_Icon>(HpIcon, Root.Get()))
            _hpIcons.push_back(icon);
    }
    Event::OnDamageCastle::AddListener(*this, [this](const Event::OnDamageCastle& damage) {
        HapticManager::Instance().PlayHapticData("game_damage_castle");
        UpdateUI(damage.Hp);
    });
    Event::OnHealCastle::AddListener(*this, [this](const Event::OnHealCastle& heal) { UpdateUI(heal.Hp); });
}

void CastleHp::UpdateUI(int currHp) {
    if (_hpIcons.empty())
        return;
    // With three icons and currHp 2, icons 0 and 1 show and icon 2 hides. Hearts go from the back,
    // so the front one is the last left.
    for (int i = 0; i < std::ssize(_hpIcons); ++i)
        _hpIcons[i]->SetIcon(i < currHp);

    Engine::SequenceController& warning = *_hpIcons.front()->WarningSeq;
    if (currHp == 1 && !warning.IsPlaying())
        warning.Play();
    else if (currHp != 1 && warning.IsPlaying())
        warning.ResetToInitialState();
}

}
