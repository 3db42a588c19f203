#pragma once

#include "game/lobby/settings/UIBaseGameSettingsPopup.h"
#include "game/play/hud/Listeners.h"

namespace Game::inline UI {

// The pause menu: the sound and haptic switches, and the way to the exit popup.
class UISettingsInGamePopUp final : public UIBaseGameSettingsPopup {
public:
    ENGINE_OBJECT(UISettingsInGamePopUp);

    using IListener = ISettingsListener;
    struct OpenData {
        Engine::Ref<IListener> Listener;
    };

    void OnEnter() override;
    void OnClickContinue();
    void OnClickExit();

private:
    Engine::Ref<IListener> _listener;
};

// Asks before a play is given up. After that it stays, deaf, and keeps the play paused until the scene goes.
class UIExitInGamePopUp final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIExitInGamePopUp);

    using IListener = IExitListener;
    struct OpenData {
        Engine::Ref<IListener> Listener;
        bool IsRank = false;
    };

    void OnEnter() override;
    bool OnBackButton() override;
    void OnClickContinue();
    void OnClickGiveUp();

    Engine::Ref<Engine::Node> RankModeRoot;
    Engine::Ref<Engine::Node> NormalStageRoot;

private:
    void SetLayout(bool isRank);

    Engine::Ref<IListener> _listener;
    bool _answered = false;
};

}
