/*
 * Counts hits in a row and turns the count into texts, a trail and charges. Each shot's end raises
 * or clears the controller's own Combo at once, while the shared cache is brought into line only
 * in LateUpdateHud, which also schedules the change event. Combo and the cached count may
 * therefore differ within a frame, and that difference is what triggers the update.
 */
#include "game/play/hud/ComboHud.h"

#include "engine/content/ContentMarks.h"
#include "engine/core/Describe.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/play/battle/IBattleTarget.h"
#include "game/play/commands/CommandContext.h"
#include "game/play/commands/CommandExecutor.h"
#include "game/play/hud/GameUI.h"
#include "game/play/hud/HolyMolyButton.h"
#include "game/play/settings/GameSettings.h"
#include "game/play/settings/ViewSettings.h"

namespace Game::inline UI {
namespace {

// A quick player hits enemies as they enter, where half of the text would be cut off.
glm::vec3 KeptOnScreen(glm::vec3 position, Engine::Node& text, Engine::Node& page) {
    // The position is taken as the text's middle. On a page from -5 to 5, a text 4 wide is held
    // between -3 and 3, so 4.5 becomes 3. The max comes last, so a text wider than the page keeps
    // its left edge in view.
    const float halfWidth = Engine::UiRect::Of(text).WorldBounds().Size().x / 2;
    const Engine::Rect screen = Engine::UiRect::Of(page).WorldBounds();
    position.x = std::max(screen.Min.x + halfWidth, std::min(position.x, screen.Max.x - halfWidth));
    return position;
}

}

ENGINE_DESCRIBE(Game::UIHudText, Game::UIHudBase) {}

// The timer restarts at zero, so a text that has expired can be opened again for a full duration.
void UIHudText::Open(int combo, float duration) {
    _duration = duration;
    _timer = 0;
    OpenInternal(combo);
}

ENGINE_DESCRIBE(Game::UIComboText::TrsComboPair) {
    ENGINE_FIELDS(Combo, Trs, LocalKey, Text);
    type.Mark("LocalKey", Engine::TextKey{});
}

ENGINE_DESCRIBE(Game::UIComboText, Game::UIHudText) {
    ENGINE_FIELDS(TrsList);
}

void UIComboText::OpenInternal(int combo) {
    // A count that no pair lists leaves all of them hidden.
    for (const TrsComboPair& pair : TrsList) {
        pair.Trs->SetActive(pair.Combo == combo);
        pair.Text->SetText(LocalizeManager::Instance().GetString(pair.LocalKey, combo));
    }
}

ENGINE_DESCRIBE(Game::ComboHudController, Game::UIHudContorllerBase) {
    ENGINE_FIELDS(ComboTrail);
}

void ComboHudController::Init() {
    _gameCache = EventRouter::GetCache<GameCache>();
    Event::OnShotEnd::AddListener(*this, &ComboHudController::OnShotEndCallback);
}

// With a requirement of 10, counts 10 and 20 qualify and 9 does not. Zero is excluded by hand
// because 0 % 10 is 0, and the test of required keeps the remainder from dividing by zero.
bool ComboHudController::IsComboStack(int combo) {
    const int required = GameSettings::Get().Combo.RequireCombo;
    return combo > 0 && required > 0 && combo % required == 0;
}

void ComboHudController::OnShotEndCallback(const Event::OnShotEnd& onShotEnd) {
    if (!onShotEnd.IsHit) {
        Combo = 0;
        return;
    }
    if (++Combo < GameSettings::Get().Combo.RequireShow)
        return;

    const auto& look = HudSettings::Get().ComboHud;
    const auto& unit = onShotEnd.BattleUnit;
    glm::vec3 position = unit ? unit->GetWorldPosition(Battle::IBattleTarget::Pivot::HitPivot) : onShotEnd.Position;
    position += look.Offset;
    if (UIHudText* text = Take()) {
        // Opened before it is measured: its width depends on the look and the words chosen for
        // this count.
        text->Open(Combo, look.Duration);
        position = KeptOnScreen(position, text->GetNode(), *Root);
        text->GetNode().SetWorldPosition(position);
    }
    if (ComboTrail && IsComboStack(Combo))
        PlayTrail(position);
}

void ComboHudController::PlayTrail(glm::vec3 from) {
    const glm::vec3 button = GameInstance::Current().GameUI->HolyMoly->GetNode().WorldPosition();
    const auto context = Command::CommandContext::GetOrCreate();
    context->Init(Root.Get(), from, button);
    Command::CommandExecutorManager::Instance()->Create(ComboTrail, context);
}

void ComboHudController::LateUpdateHud() {
    if (!_gameCache || Combo == _gameCache->ComboCache.Combo())
        return;
    ComboCache& cache = _gameCache->ComboCache;
    const int before = cache.Combo();
    cache.SetCombo(Combo);

    // Say the requirement is 10 and the tenth hit lands: the cache holds 10, Combo restarts at 0,
    // and the event reads 9 to 0 with IsCharging set. The two counts differ again in the next
    // frame, so without a new hit a second event reads 10 to 0, not charging.
    const bool isCharging = IsComboStack(Combo);
    if (isCharging) {
        Combo = 0;
        cache.IncStack();
    }
    auto& change = EventRouter::Schedule<Event::OnChangeCombo>();
    change.Before = before;
    change.After = Combo;
    change.IsCharging = isCharging;
}

}
