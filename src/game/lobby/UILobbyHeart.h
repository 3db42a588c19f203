#pragma once

#include "engine/ui/UiComponent.h"
#include "game/economy/CurrencyManager.h"

namespace Engine {
class Image;
class Label;
}

// The heart counter, templates/lobby/UILobbyHeart. The page that holds it enters, updates and exits it.
class UILobbyHeart final : public Engine::UiComponent, public CurrencyManager::ICurrencyChanged {
public:
    ENGINE_OBJECT(UILobbyHeart);

    void OnEnter();
    void OnExit();
    // Every frame: the time to the next heart, or to the end of the period.
    void UpdateHeartDesc();
    void OnChanged(int heart, int gold) override;

    // Where rewards fly to.
    Engine::Ref<Engine::UiRect> HeartIconRect;
    Engine::Ref<Engine::Image> HeartIcon;
    Engine::Ref<Engine::Label> HeartText;
    Engine::Ref<Engine::Label> RemainTimeText;

private:
    void SetHeartIcon();
    void SetHeartAmountText();
};
