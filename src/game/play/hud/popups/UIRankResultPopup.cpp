/*
 * Builds the score rows of a finished rank play and passes the closing tap on. OnEnter takes the
 * listener and the scores from the open data; Init makes a row for each score that is not zero and
 * ends with the total. The look of a row, its sprite and title key, comes from ResultItemRes.
 */
#include "game/play/hud/popups/UIRankResultPopup.h"

#include "engine/content/ContentMarks.h"
#include "engine/core/Describe.h"
#include "game/data/localization/LocalizeManager.h"
#include "kit/assets/AssetService.h"
#include "kit/common/EngineExtension.h"

using Ostrel::AssetService;

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::Rank_Result_FinalScore_Item, Engine::Component) {
    ENGINE_FIELDS(Title, Score);
}

void Rank_Result_FinalScore_Item::Init(int score, std::string_view localKey) {
    Title->SetText(LocalizeManager::Instance().GetString(localKey));
    Score->SetText(std::to_string(score));
}

ENGINE_DESCRIBE(Game::Rank_Result_Score_Item, Game::Rank_Result_FinalScore_Item) {
    ENGINE_FIELDS(Icon);
}

void Rank_Result_Score_Item::Init(std::shared_ptr<Engine::Sprite> icon, int score, std::string_view localKey) {
    // Tested before the move below, which leaves icon empty.
    Icon->SetEnabled(icon != nullptr);
    Icon->Sprite = std::move(icon);
    Rank_Result_FinalScore_Item::Init(score, localKey);
}

ENGINE_DESCRIBE(Game::UIRankResultPopup::ResultScoreItem) {
    ENGINE_FIELDS(ScoreType, IconAsset, LocalKey);
    type.Mark("LocalKey", Engine::TextKey{});
}

ENGINE_DESCRIBE(Game::UIRankResultPopup, UIBasePopup) {
    ENGINE_FIELDS(ResultItemRes, ScoreItemPrefab, FinalScoreItemPrefab, FinalScoreLocalKey, ScoreRoot);
    ENGINE_METHODS(OnClickButton);
    type.Mark("FinalScoreLocalKey", Engine::TextKey{});
}

void UIRankResultPopup::OnEnter() {
    UIBasePopup::OnEnter();
    const auto data = GetParam<OpenData>(Mox::UI::OpenDataKey);
    _listener = data.Listener;
    Init(data.Score);
}

void UIRankResultPopup::Init(const Event::StageScores& scores) {
    // Without scores ScoreRoot is left untouched, and no total row is made.
    if (scores.empty())
        return;
    EngineExtension::DestoryChild(ScoreRoot);
    int total = 0;
    for (const auto& [scoreType, score] : scores) {
        // Scores of 120, 0 and 30 give two rows and a total of 150.
        if (score != 0)
            AddRow(scoreType, score);
        total += score;
    }
    if (const auto row = AssetService::Instantiate<Rank_Result_FinalScore_Item>(FinalScoreItemPrefab, ScoreRoot.Get()))
        row->Init(total, FinalScoreLocalKey);
}

void UIRankResultPopup::AddRow(RANK_SCORE_TYPE scoreType, int score) {
    const auto row = AssetService::Instantiate<Rank_Result_Score_Item>(ScoreItemPrefab, ScoreRoot.Get());
    if (!row)
        return;
    // The first entry of this kind wins if the list has it twice.
    const auto look = std::ranges::find(ResultItemRes, scoreType, &ResultScoreItem::ScoreType);
    if (look == ResultItemRes.end())
        row->Init(nullptr, score, "");
    else
        row->Init(AssetService::LoadAsset<Engine::Sprite>(look->IconAsset), score, look->LocalKey);
}

void UIRankResultPopup::OnClickButton() {
    // The listener is taken out before the call, so a second tap, even one from inside the call,
    // finds none.
    if (const auto listener = std::exchange(_listener, nullptr))
        listener->OnClickButton(*this);
}

}
