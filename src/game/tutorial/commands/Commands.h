#pragma once

#include "game/network/ActionType.h"
#include "game/tutorial/TutorialCommand.h"
#include "game/tutorial/commands/Targets.h"

// The steps that a tutorial is made of: each record, and after it the class that runs it.
namespace Game::Tutorial {

// A step that does all its work as it starts.
template <class T>
class InstantTutorialExecute : public TutorialCommandExecute<T> {
public:
    bool IsEnd() final { return true; }
};

// Whatever is still held when the tutorial ends is let go.
class SetGameLock final : public ITutorialCommandData {
public:
    ENGINE_OBJECT(SetGameLock);

    bool Pause = false;
    bool InputLock = false;
};

class SetGameLockExecute final : public InstantTutorialExecute<SetGameLock> {
public:
    void Start() override;
    void Reset() override;
    std::string Draw() const override;
};

// Points the cursor at something and cuts a hole in the mask there. Both stay for the steps that follow, and follow it
// where it goes.
class Focus final : public ITutorialCommandData {
public:
    ENGINE_OBJECT(Focus);

    struct Area {
        ENGINE_RECORD(Area);
        // From the position, in world units.
        float x = 0;
        float y = 0;
        // In canvas units.
        float width = 100;
        float height = 100;
    };

    // The same id moves the same hole.
    int FocusId = 1;
    // Waits for a tap in the hole, which what is under it does not get.
    bool WaitCallback = false;
    std::shared_ptr<IPositionValue> PositionValue;
    Area Rect;
};

class FocusExecute final : public TutorialCommandExecute<Focus> {
public:
    void Start() override;
    bool IsEnd() override { return !Data->WaitCallback || Callback; }
    void End() override;
    std::string Draw() const override;

private:
    bool TryFocus();
    bool TryAwaitTap();

    glm::vec3 Position{0};
    bool Callback = false;
};

class ClearFocus final : public ITutorialCommandData {
public:
    ENGINE_OBJECT(ClearFocus);
};

class ClearFocusExecute final : public InstantTutorialExecute<ClearFocus> {
public:
    void Start() override;
    std::string Draw() const override { return "ClearFocus"; }
};

class SendFunnel final : public ITutorialCommandData {
public:
    ENGINE_OBJECT(SendFunnel);

    Network::ActionType FunnelType{};
};

class SendFunnelExecute final : public InstantTutorialExecute<SendFunnel> {
public:
    void Start() override;
    std::string Draw() const override;
};

// In a play on the play's clock, so that a pause holds the step back with the play; elsewhere on the engine's scaled
// time.
class WaitForSeconds final : public ITutorialCommandData {
public:
    ENGINE_OBJECT(WaitForSeconds);

    float Duration = 0;
};

class WaitForSecondsExecute final : public TutorialCommandExecute<WaitForSeconds> {
public:
    void Start() override {}
    // The timer is tested before it grows.
    bool IsEnd() override;
    std::string Draw() const override;

private:
    float _timer = 0;
};

class InputDelegate final : public ITutorialCommandData {
public:
    ENGINE_OBJECT(InputDelegate);

    std::shared_ptr<IInpuDelegator> Delegator;
};

class InputDelegateExecute final : public InstantTutorialExecute<InputDelegate> {
public:
    void Start() override;
    std::string Draw() const override;
};

// Waits until the player confirms a UITutoriallGuidePopup.
class UIGuidePopup final : public ITutorialCommandData {
public:
    ENGINE_OBJECT(UIGuidePopup);

    Engine::AssetRef Ref;
};

class UIGuidePopupExecute final : public TutorialCommandExecute<UIGuidePopup> {
public:
    void Start() override;
    bool IsEnd() override { return _isEnd; }
    std::string Draw() const override;

private:
    bool _isEnd = false;
};

}
