#pragma once

#include "engine/ui/UiComponent.h"
#include "game/network/RankList.h"

namespace Engine {
class Image;
class Label;
}

// One row of the ranking board.
class UIRankListItem final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIRankListItem);

    // Whether the board lists that place. Any other is shown as "-".
    static bool IsListed(int rank) { return rank >= 1 && rank <= 10; }

    void InitRank(const Network::RankListInfo& rankInfo);
    // A place that nobody has taken. It keeps its number.
    void SetEmptyInfo();

    Engine::Ref<Engine::Label> RankText;
    Engine::Ref<Engine::Label> NameText;
    Engine::Ref<Engine::Label> PointText;
    Engine::Ref<Engine::Image> SkinImage;
    Engine::Ref<Engine::Node> DefaultProfile;
    Engine::Ref<Engine::Node> EmptyProfile;
    Engine::Ref<Engine::Node> NormalRankBg;
    Engine::Ref<Engine::Node> MyRankBg;

private:
    static constexpr int NoSkin = -1;
    static constexpr int DefaultSkin = 0;

    void SetRank(int rank);
    void SetName(std::string rankName);
    void SetPoint(int point);
    void SetSkinImage(int skinId);
    void SetBg(bool isMyRank);
};
