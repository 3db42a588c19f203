#pragma once

#include "engine/ui/Button.h"
#include "game/play/GameInput.h"
#include "game/play/GameTimer.h"
#include "game/tutorial/UIFocus.h"
#include "kit/ui/UIBase.h"

namespace Game::Tutorial {

// Lies over the screen while a tutorial runs, and keeps taps and the back key from the UIs beneath.
class UITutorialWindow final : public Mox::UI::UIBase, public IPause, public IInputLock {
public:
    ENGINE_OBJECT(UITutorialWindow);

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnSkip() = 0;
    };

    struct OpenData {
        Engine::Ref<IListener> Listener;
    };

    bool IsPopup() const override { return true; }
    bool IgnoreTransparentBack() const override { return true; }
    void OnEnter() override;
    void OnExit() override;
    bool IsOpened() const { return _isOpened; }

    void SetSkipButton(bool active);
    void SetCursor(bool active, glm::vec3 position);
    // Follows the point wherever it goes.
    void SetCursor(bool active, std::function<glm::vec3()> target);
    void SetPrompt(bool active);
    void ResetUI() { UIFocus->Reset(); }

    // These two do nothing outside a play. Every input lock needs an unlock of its own.
    void SetPause(bool pause);
    void SetInput(bool isLock);

    void OnClickSkip();
    void OnClickBackground() {}

    Engine::Ref<Engine::Button> SkipButton;
    Engine::Ref<Engine::Node> CursorTrs;
    Engine::Ref<Tutorial::UIFocus> UIFocus;
    // The guide, asking for a tap.
    Engine::Ref<Engine::Node> Prompt;
    // What is hidden while another UI is on top and would take its taps.
    Engine::Ref<Engine::Node> Controls;

private:
    // After whatever the hand points at has moved in this frame, and whatever opens on top has opened.
    void OnLateFrame() override;
    void PlaceCursor();

    Engine::Ref<IListener> _listener;
    // In the world.
    std::function<glm::vec3()> _cursorTarget = [] { return glm::vec3(0); };
    bool _isOpened = false;
};

}
