/*
 * Passes focus, pause and quit events to weakly held listeners, sorted by Order when one is added.
 * Each event loops over a fresh list of shared pointers from LiveListeners, so a listener stays
 * alive during its call and may add or remove others without disturbing the loop. One removed
 * midway is still told of that event.
 */
#include "game/app/ApplicationEventObject.h"

#include "engine/core/Describe.h"

#include <algorithm>

ENGINE_DESCRIBE(ApplicationEventObject, Engine::Component) {}

void ApplicationEventObject::AddListener(const std::shared_ptr<IApplicationEvent>& target) {
    // Starts from the live listeners, so writing the list back below also drops expired entries.
    auto listeners = LiveListeners();
    if (std::ranges::count(listeners, target) > 0)
        return;
    listeners.push_back(target);
    // Order is read only here, so a later change to it waits for the next new listener. Listeners
    // with equal Order have no guaranteed sequence, since this sort is not stable.
    std::ranges::sort(listeners, {}, &IApplicationEvent::Order);
    listners.assign(listeners.begin(), listeners.end());
}

void ApplicationEventObject::RemoveListener(const IApplicationEvent& target) {
    std::erase_if(listners, [&](const auto& listener) { return listener.lock().get() == &target; });
}

void ApplicationEventObject::OnFocus(bool hasFocus) {
    // The exchange stores the new value and yields the old one, so a repeated report is not passed
    // on.
    if (std::exchange(IsFocus, hasFocus) != hasFocus)
        CallFocusListener(hasFocus);
}

void ApplicationEventObject::OnPause(bool isPaused) {
    if (std::exchange(IsPause, isPaused) != isPaused)
        CallPauseListener(isPaused);
}

void ApplicationEventObject::OnQuit() {
    SingletonMono::OnQuit();
    CallQuitListener();
}

void ApplicationEventObject::CallFocusListener(bool focus) const {
    for (const auto& listener : LiveListeners())
        listener->ApplicationFocus(focus);
}

void ApplicationEventObject::CallPauseListener(bool isPause) const {
    for (const auto& listener : LiveListeners())
        listener->ApplicationPause(isPause);
}

void ApplicationEventObject::CallQuitListener() const {
    for (const auto& listener : LiveListeners())
        listener->ApplicationQuit();
}

std::vector<std::shared_ptr<IApplicationEvent>> ApplicationEventObject::LiveListeners() const {
    std::vector<std::shared_ptr<IApplicationEvent>> live;
    for (const auto& listener : listners) {
        if (auto held = listener.lock())
            live.push_back(std::move(held));
    }
    return live;
}
