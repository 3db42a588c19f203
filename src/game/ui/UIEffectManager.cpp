/*
 * Opens the particle effect that belongs to a currency, aims it at a counter and starts it. The
 * effect is a UIEffectWrapper, which takes over both callbacks and runs them during its flight and
 * at its exit. When no wrapper can be had, the callbacks are run here instead, so a caller waiting
 * for them is not left hanging.
 */
#include "game/ui/UIEffectManager.h"

#include "engine/scene/Collider.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/ui/UIEffectWrapper.h"
#include "kit/ui/UIManager.h"

using namespace Engine;

namespace {

// Null means that the type has no effect, which the caller tells apart from an effect that failed
// to open.
const AssetRef* EffectOf(ITEMTYPE type) {
    if (type == ITEMTYPE::COIN)
        return &OutgamePrefabPath::Instance()->FXRewardCoin;
    if (type == ITEMTYPE::HEART || type == ITEMTYPE::PERIODHEART)
        return &OutgamePrefabPath::Instance()->FXRewardHeart;
    return nullptr;
}

}

void UIEffectManager::GetRewardCurrency(ITEMTYPE currencyType, Ref<UiRect> rt, std::function<void()> onStart,
                                        std::function<void()> onComplete, Mox::UI::eUILayer layer) {
    const AssetRef* effect = EffectOf(currencyType);
    const auto wrapper = effect ? Mox::UI::UIManager::Instance()->Add<UIEffectWrapper>(*effect, layer) : nullptr;
    if (!wrapper) {
        if (effect) {
            Log::Error("The reward effect \"{}\" could not be opened", effect->Key);
            if (onStart)
                onStart();
        }
        if (onComplete)
            onComplete();
        return;
    }

    const Node* counter = rt ? &rt->GetNode() : FindUICurrency();
    // With no counter found, the target stays where the template has it.
    if (counter && wrapper->target)
        wrapper->target->SetWorldPosition(counter->WorldPosition());
    // Both are set before StartFX, which takes OnStart out of the wrapper as it runs.
    wrapper->OnStart = std::move(onStart);
    wrapper->OnComplete = std::move(onComplete);
    wrapper->StartFX().Forget();
}

Node* UIEffectManager::FindUICurrency() {
    // A counter is known by having a collider and a SequencerStartUponCollision on the same node.
    return Service<World>().Search(
        [](Node& node) { return node.Get<Collider>() && node.Get<SequencerStartUponCollision>(); });
}
