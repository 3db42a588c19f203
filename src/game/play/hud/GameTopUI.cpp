/*
 * Feeds the top of the page from events, the shared cache and the frame update. Enemy events move
 * counters from which the number left is worked out afresh, a resize replaces the battle's
 * texture, and OnFrame redraws the clock. Init wires all of this and sets _gameCache late, which
 * OnFrame takes as its sign to begin.
 */
#include "game/play/hud/GameTopUI.h"

#include "engine/core/Describe.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/tables/TableDataManager.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/battle/CameraController.h"
#include "game/play/hud/BossGauge.h"
#include "game/play/hud/CastleHp.h"

using namespace Game;

namespace {

// Rounded to whole milliseconds first, so that 59.9996 reads 01:00.
std::string ToClockText(float seconds) {
    // Hours are dropped: 3725 seconds reads 02:05.
    const long wholeSeconds = std::lround(static_cast<double>(seconds) * 1000) / 1000;
    return fmt::format("{:02}:{:02}", wholeSeconds / 60 % 60, wholeSeconds % 60);
}

}

ENGINE_DESCRIBE(GameTopUI, Engine::Component) {
    ENGINE_FIELDS(RenderTexture, renderTarget, StageRoot, StageTitle, StageNum, RankRoot, EnemyRoot, EnemyNum, TimeRoot,
                  TimeText, TimeBlink, BossUI, CastleHp);
}

void GameTopUI::Init(Battle::CameraController& cameraController) {
    Event::OnCreateEnemy::AddListener(*this, &GameTopUI::OnCreateEnemy);
    Event::OnEnemyPass::AddListener(*this, [this](const auto&) { OnEnemyExpired(); });
    Event::OnEnemyDead::AddListener(*this, [this](const auto&) { OnEnemyExpired(); });

    // Must be set before InitRenderTexture, which returns without a camera and would leave the
    // picture without a texture.
    _cameraController = cameraController;
    InitRenderTexture();
    renderTarget->SizeChanged.Connect(*this, &GameTopUI::InitRenderTexture);
    CastleHp->Init();
    BossUI->Init();

    _gameCache = EventRouter::GetCache<GameCache>();
    ShowStage(*_gameCache->StageData);
    _stageEnemyCount = _gameCache->StageData->GetEnemyCount();
    ShowEnemyCount();
    _timeBlinkSecs = TableDataManager::Instance().ConstantDataTable->GetInt("Time_Blink_Secs");
}

void GameTopUI::InitRenderTexture() {
    if (!_cameraController)
        return;
    // Runs at Init and again at each size change. The image and the camera must share the new
    // texture, or the page would not show what the camera draws. A collapsed rect still gives a
    // texture of 1 by 1.
    const auto texture = std::make_shared<Engine::RenderTexture>(glm::max(glm::ivec2(renderTarget->Size()), 1));
    RenderTexture->Texture = texture;
    _cameraController->SetRenderTexture(texture, *renderTarget);
}

void GameTopUI::ShowStage(const StageDataTableRecord& stage) {
    const bool isRank = stage.Mode == STAGE_TYPE::RANK;
    TimeRoot->SetActive(isRank);
    RankRoot->SetActive(isRank);
    EnemyRoot->SetActive(!isRank);
    StageRoot->SetActive(!isRank);

    const LocalizeManager& texts = LocalizeManager::Instance();
    StageTitle->SetText(texts.GetString("stage_ui_stage_mode"));
    StageNum->SetText(texts.GetString("stage_ui_stage_mode_noraml", stage.Index));
}

void GameTopUI::OnCreateEnemy(const Event::OnCreateEnemy& created) {
    // Only units marked IsSpawn raise the total; the stage's own enemies are already in
    // _stageEnemyCount.
    if (created.BattleUnit && created.BattleUnit->Info.IsSpawn)
        ++_spawnEnemyCount;
    ShowEnemyCount();
}

void GameTopUI::OnEnemyExpired() {
    ++_expiredEnemyCount;
    ShowEnemyCount();
}

void GameTopUI::ShowEnemyCount() {
    // With 20 stage enemies, 3 spawned and 5 gone, this reads 18. The floor keeps a negative
    // number off the label.
    EnemyNum->SetText(std::to_string(std::max(0, GetEnemyCount() - _expiredEnemyCount)));
}

void GameTopUI::OnFrame() {
    if (!_gameCache)
        return;
    // A StageTime of zero shows a dash in place of a clock, and the blinking is left alone.
    if (_gameCache->StageTime == 0)
        return TimeText->SetText("-");

    const float remaining = _gameCache->GetRemainTimeSec();
    // With a setting of 10, blinking starts just below 11 seconds, about when the clock, which
    // drops fractions, turns to 00:10.
    const bool isUrgent = remaining < static_cast<float>(_timeBlinkSecs) + 1;
    if (isUrgent && !TimeBlink->IsPlaying())
        TimeBlink->Play();
    else if (!isUrgent && TimeBlink->IsPlaying())
        TimeBlink->ResetToInitialState();
    TimeText->SetText(ToClockText(remaining));
}
