/*
 * Declares the listener interface for application events and the singleton that passes them on.
 * Whoever registers a listener must keep it alive, because registration does not.
 */
#pragma once

#include "kit/common/SingletonMono.h"

class IApplicationEvent {
public:
    virtual ~IApplicationEvent() = default;

    virtual void ApplicationFocus(bool focus) = 0;
    virtual void ApplicationPause(bool isPause) = 0;
    virtual void ApplicationQuit() = 0;

    // The lowest is told first.
    int Order = 0;
};

// Passes on changes of focus and pause, and the quit. Listeners are held weakly.
class ApplicationEventObject final : public Mox::Common::SingletonMono<ApplicationEventObject> {
public:
    ENGINE_OBJECT(ApplicationEventObject);

    void AddListener(const std::shared_ptr<IApplicationEvent>& target);
    void RemoveListener(const IApplicationEvent& target);

private:
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

    void CallFocusListener(bool focus) const;
    void CallPauseListener(bool isPause) const;
    void CallQuitListener() const;
    std::vector<std::shared_ptr<IApplicationEvent>> LiveListeners() const;

    // The starting values count as already told: a first report of focus gained, or of not being
    // paused, reaches no listener.
    bool IsFocus = true;
    bool IsPause = false;
    // May hold expired entries, so go through LiveListeners to call them.
    std::vector<std::weak_ptr<IApplicationEvent>> listners;
};
