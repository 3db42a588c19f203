/*
 * Queues texts and shows them as world toasts on the node, one at a time and spaced by a timer.
 * Adding a text or enabling the component starts a routine that drains the queue and finishes once
 * it is empty. Text added while `enable` is false is dropped.
 */
#include "game/play/battle/ToastText.h"

#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "kit/common/TestUtil.h"

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::ToastText, Engine::Component) {
    ENGINE_FIELDS(term, FontSize, Color, SortingLayer, LocalPosition, enable);
}

void ToastText::Add(std::string text, float duration) {
    if (!enable)
        return;
    _Q.push_back({std::move(text), duration});
    ShowWaiting();
}

void ToastText::OnEnable() {
    ShowWaiting();
}

void ToastText::ShowWaiting() {
    // The running check keeps two routines from draining one queue and sharing `_timer`.
    if (!_Q.empty() && !_showing.IsRunning())
        _showing = StartRoutine(Show());
}

Engine::Routine ToastText::Show() {
    while (!_Q.empty()) {
        co_await Engine::NextFrame().In(Engine::Phase::Frame);
        if (!enable)
            continue;
        // With 0.5 left and frames of 0.25 s, two frames count down and the third shows the next
        // text.
        if (_timer > 0) {
            _timer -= Engine::Time::Delta();
            continue;
        }
        _timer = term;
        Data data = std::move(_Q.front());
        _Q.pop_front();
        TestUtil::CreateWorldTextToast(std::move(data.Text), data.Duration, &GetNode(), LocalPosition, FontSize, Color,
                                       SortingLayer);
    }
}

void DebugToast(const Engine::Node& node, std::string_view text, float duration) {
    if (auto* toastText = node.Get<ToastText>())
        toastText->Add(std::string(text), duration);
}

}
