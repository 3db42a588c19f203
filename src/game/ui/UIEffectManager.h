#pragma once

#include "game/data/tables/Enums.h"
#include "kit/common/SingletonMono.h"
#include "kit/ui/UILayer.h"

namespace Engine {
class UiRect;
}

// Flies coins and hearts to their counters.
class UIEffectManager final : public Mox::Common::SingletonMono<UIEffectManager> {
public:
    // Without `rt` they fly to any counter. Both callbacks run even when the effect cannot be shown; for a type that is
    // no currency, only onComplete does.
    void GetRewardCurrency(ITEMTYPE currencyType, Engine::Ref<Engine::UiRect> rt, std::function<void()> onStart,
                           std::function<void()> onComplete, Mox::UI::eUILayer layer);

private:
    static Engine::Node* FindUICurrency();
};
