#pragma once

#include "game/data/tables/Enums.h"
#include "kit/ui/UIBasePopup.h"

namespace Engine {
class GridLayout;
}
class UICommonItemIcon;
class UILobbyCoin;
class UILobbyHeart;

// Lists rewards that have been granted already. Collecting flies the currencies to its own counters and closes it.
class UIRewardCollectPopup final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIRewardCollectPopup);

    struct OpenData {
        std::vector<ItemInfo> RewardInfoList;
        std::function<void()> OnComplete;
    };

    // Three rewards take the first.
    enum class UILayoutType { REWARD_COUNT_LESS_3, REWARD_COUNT_MORE_3 };
    BOOST_DESCRIBE_NESTED_ENUM(UILayoutType, REWARD_COUNT_LESS_3, REWARD_COUNT_MORE_3)

    struct UILayoutInfo {
        ENGINE_RECORD(UILayoutInfo);

        UILayoutType LayoutType{};
        int ConstraintCount = 0;
        glm::vec2 CellSize{0.0f};
        glm::vec2 Spacing{0.0f};
    };

    bool IsBackButton() const override { return false; }
    bool IgnoreTransparentBack() const override { return true; }
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    void OnClickCollect();

    Engine::Ref<UILobbyHeart> UIHeart;
    Engine::Ref<UILobbyCoin> UICoin;
    Engine::Ref<Engine::GridLayout> RewardLayoutGroup;
    std::vector<UILayoutInfo> UILayoutInfos;
    std::vector<Engine::Ref<UICommonItemIcon>> RewardIconList;

private:
    void Init();
    void SetRewardLayout(std::size_t count);
    void SetRewards();
    const UILayoutInfo* GetLayoutInfo(UILayoutType type) const;
    static bool IsCurrencyReward(const ItemInfo& reward);
    Engine::Ref<Engine::UiRect> GetCurrencyIconTarget(ITEMTYPE type) const;
    void OnCollectStart(const ItemInfo& reward);
    void OnCollectComplete();

    bool _collectStart = false;
    // Cancelled once this opening is closing, so that a flight which ends later leaves the instance alone.
    Engine::CancellationSource _opening;
    std::function<void()> _onComplete;
    std::vector<ItemInfo> _rewardInfoList;
};
