#pragma once

#include "engine/core/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/play/events/GameEvents.h"
#include "game/play/hud/Listeners.h"
#include "kit/ui/UIBasePopup.h"

namespace Game::inline UI {

class Rank_Result_FinalScore_Item : public Engine::Component {
public:
    ENGINE_OBJECT(Rank_Result_FinalScore_Item);

    void Init(int score, std::string_view localKey);

    Engine::Ref<Engine::Label> Title;
    Engine::Ref<Engine::Label> Score;
};

// The total's row, with a picture.
class Rank_Result_Score_Item final : public Rank_Result_FinalScore_Item {
public:
    ENGINE_OBJECT(Rank_Result_Score_Item);

    void Init(std::shared_ptr<Engine::Sprite> icon, int score, std::string_view localKey);

    Engine::Ref<Engine::Image> Icon;
};

// The end of a rank play: a row for each kind of score that was earned, and the total.
class UIRankResultPopup final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIRankResultPopup);

    using IListener = IRankResultListener;
    struct OpenData {
        Engine::Ref<IListener> Listener;
        Event::StageScores Score;
    };

    struct ResultScoreItem {
        ENGINE_RECORD(ResultScoreItem);
        RANK_SCORE_TYPE ScoreType{};
        Engine::AssetRef IconAsset;
        std::string LocalKey;
    };

    bool IsBackButton() const override { return false; }
    void OnEnter() override;
    // Acts once.
    void OnClickButton();

    // A kind that is not listed gets a row without picture and title, and still counts.
    std::vector<ResultScoreItem> ResultItemRes;
    Engine::AssetRef ScoreItemPrefab;
    Engine::AssetRef FinalScoreItemPrefab;
    std::string FinalScoreLocalKey;
    Engine::Ref<Engine::Node> ScoreRoot;

private:
    void Init(const Event::StageScores& scores);
    void AddRow(RANK_SCORE_TYPE scoreType, int score);

    Engine::Ref<IListener> _listener;
};

}
