#pragma once

#include "engine/core/DateTime.h"
#include "game/lobby/UILobbyPopup.h"
#include "game/network/RankList.h"

#include <optional>

namespace Engine {
class Label;
}

class UIRankListItem;

// The week's board as last stored, the time that the season has left, and the way into a rank play.
class UIRankPopup final : public UILobbyPopup {
public:
    ENGINE_OBJECT(UIRankPopup);

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnClickChallengeFree() = 0;
        virtual void OnClickChallengeAds() = 0;
    };

    struct OpenData {
        Engine::Ref<IListener> Listener;
    };

    // Stores the server's board, or carries on with the device's own, and gives back the plays of a day that is over.
    static Engine::Task<> FetchRankInfo();

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void Remove() override;

    void OnClickChallengeFree();
    void OnClickChallengeAds();

    Engine::Ref<Engine::Label> RemainTimeText;
    Engine::Ref<Engine::Node> ChallengeFreeButton;
    Engine::Ref<Engine::Node> ChallengeAdsButton;
    Engine::Ref<Engine::UiRect> ViewPort;
    // The list's bottom left corner with the own row below it, and without.
    glm::vec2 DefaultViewPortOffset{0.0f};
    glm::vec2 RankInViewPortOffset{0.0f};
    // With the own row and the note over it that its score is not on the board yet.
    glm::vec2 PendingViewPortOffset{0.0f};
    std::vector<Engine::Ref<UIRankListItem>> RankList;
    Engine::Ref<Engine::Node> MyRankRoot;
    Engine::Ref<UIRankListItem> MyRank;
    Engine::Ref<Engine::Node> WaitingPlayerDesc;
    Engine::Ref<Engine::Label> PendingText;

private:
    void Init();
    void ShowRankInfo();
    static bool CanFreePlay();
    void SetPlayButton(bool canFreePlay);
    void SetRank();
    void SetRankList(const std::vector<Network::RankListInfo>& rankingInfos);
    void SetMyRank(Network::RankListInfo myRankInfo);

    void UpdateEndDateRemainTime();
    void UpdateDailyRemainTime();
    void SetEndDateRemainTimeText(const std::string& timeText);
    Engine::Task<> RefreshChallengeInfo();
    void RefreshDailyInfo();
    Engine::Task<> RefreshMyRank();

    // What the own row says of a score that waits: its points, and whether it is to be sent.
    struct Waiting {
        int Score = 0;
        bool IsToSend = false;
        bool operator==(const Waiting&) const = default;
    };
    static std::optional<Waiting> WaitingNow();

    Engine::Ref<IListener> _listener;
    Engine::DateTime _challengeEndDate;
    Engine::DateTime _midnightTime;
    bool _canUpdate = false;
    std::optional<Waiting> _shownWaiting;
};
