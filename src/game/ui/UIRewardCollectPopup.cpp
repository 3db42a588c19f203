/*
 * Lays out the granted rewards in a grid of icons and, on collecting, sends the currencies among
 * them flying to the popup's own heart and coin counters. Init takes the rewards and the
 * completion callback from the open data, sorts them and fills the icons. A click then starts one
 * flight for each currency, and the first to end closes the popup. The source made in Init ties
 * the flights to the opening that started them.
 */
#include "game/ui/UIRewardCollectPopup.h"

#include "engine/core/Describe.h"
#include "engine/ui/Layout.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/UILobbyCoin.h"
#include "game/lobby/UILobbyHeart.h"
#include "game/ui/UIBaseItemIcon.h"
#include "game/ui/UIEffectManager.h"

using namespace Engine;

ENGINE_DESCRIBE(UIRewardCollectPopup::UILayoutInfo) {
    ENGINE_FIELDS(LayoutType, ConstraintCount, CellSize, Spacing);
}

ENGINE_DESCRIBE(UIRewardCollectPopup, UIBasePopup) {
    ENGINE_FIELDS(UIHeart, UICoin, RewardLayoutGroup, UILayoutInfos, RewardIconList);
    ENGINE_METHODS(OnClickCollect);
}

void UIRewardCollectPopup::OnEnter() {
    UIBasePopup::OnEnter();
    UIHeart->OnEnter();
    UICoin->OnEnter(ClientInfoManager::Instance().CurrencyInfo().PrevCoin());
    Init();
}

void UIRewardCollectPopup::OnUpdate(float) {
    if (UIHeart)
        UIHeart->UpdateHeartDesc();
}

void UIRewardCollectPopup::OnExit() {
    _opening.Cancel();
    UIBasePopup::OnExit();
    UIHeart->OnExit();
    UICoin->OnExit();
}

void UIRewardCollectPopup::Init() {
    // Both are renewed for each opening, since an earlier one may have left the flag set and the
    // source cancelled.
    _collectStart = false;
    _opening = {};
    auto data = GetParam<OpenData>(Mox::UI::OpenDataKey);
    _rewardInfoList = std::move(data.RewardInfoList);
    _onComplete = std::move(data.OnComplete);
    std::ranges::stable_sort(_rewardInfoList, {}, &ItemInfo::Type);
    SetRewardLayout(_rewardInfoList.size());
    SetRewards();
}

const UIRewardCollectPopup::UILayoutInfo* UIRewardCollectPopup::GetLayoutInfo(UILayoutType type) const {
    const auto found = std::ranges::find(UILayoutInfos, type, &UILayoutInfo::LayoutType);
    return found == UILayoutInfos.end() ? nullptr : &*found;
}

void UIRewardCollectPopup::SetRewardLayout(std::size_t count) {
    const UILayoutInfo* info =
        GetLayoutInfo(count > 3 ? UILayoutType::REWARD_COUNT_MORE_3 : UILayoutType::REWARD_COUNT_LESS_3);
    if (!info)
        return;
    RewardLayoutGroup->CellSize = info->CellSize;
    RewardLayoutGroup->Spacing = info->Spacing;
    RewardLayoutGroup->Columns = info->ConstraintCount;
    RewardLayoutGroup->Invalidate();
}

void UIRewardCollectPopup::SetRewards() {
    for (std::size_t slot = 0; slot < RewardIconList.size(); ++slot) {
        const Ref<UICommonItemIcon> icon = RewardIconList[slot];
        if (!icon)
            continue;
        // With five icons and two rewards, slots 0 and 1 are filled and 2 to 4 are hidden. Rewards
        // beyond the last icon get none, but their currencies are still collected.
        const bool isUsed = slot < _rewardInfoList.size();
        icon->GetNode().SetActive(isUsed);
        if (isUsed)
            icon->Init(_rewardInfoList[slot].Type, _rewardInfoList[slot].Amount, true);
    }
}

bool UIRewardCollectPopup::IsCurrencyReward(const ItemInfo& reward) {
    return reward.Type == ITEMTYPE::HEART || reward.Type == ITEMTYPE::PERIODHEART || reward.Type == ITEMTYPE::COIN;
}

// Expects a type that IsCurrencyReward accepts: both heart types share the heart icon, as
// everything but COIN ends there.
Ref<UiRect> UIRewardCollectPopup::GetCurrencyIconTarget(ITEMTYPE type) const {
    return type == ITEMTYPE::COIN ? UICoin->CoinIconRect : UIHeart->HeartIconRect;
}

void UIRewardCollectPopup::OnClickCollect() {
    if (std::exchange(_collectStart, true))
        return;
    std::vector<ItemInfo> currencies;
    std::ranges::copy_if(_rewardInfoList, std::back_inserter(currencies), IsCurrencyReward);
    if (currencies.empty())
        OnCollectComplete();

    const Ref<UIRewardCollectPopup> popup = this;
    // Taken now and captured by value: the member holds another source after the next Init, and a
    // late flight must be judged by the opening it belongs to.
    const CancellationToken opening = _opening.Token();
    for (const ItemInfo& reward : currencies) {
        const auto onStart = [popup, reward] {
            if (popup)
                popup->OnCollectStart(reward);
        };
        // With HEART and COIN two flights run. The first to end cancels the token through
        // OnCollectComplete, so the second does nothing and the popup is removed once.
        const auto onComplete = [popup, opening] {
            if (popup && !opening.IsCancelled())
                popup->OnCollectComplete();
        };
        UIEffectManager::Instance()->GetRewardCurrency(reward.Type, GetCurrencyIconTarget(reward.Type), onStart,
                                                       onComplete, Layer);
    }
}

void UIRewardCollectPopup::OnCollectStart(const ItemInfo& reward) {
    if (reward.Type == ITEMTYPE::COIN)
        UICoin->CollectCoin();
}

void UIRewardCollectPopup::OnCollectComplete() {
    _opening.Cancel();
    Remove(_onComplete);
}
