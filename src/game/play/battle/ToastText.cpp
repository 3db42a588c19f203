#include "game/play/battle/ToastText.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "kit/common/TestUtil.h"

namespace Game::Battle {

ENGINE_DESCRIBE(Game::Battle::ToastText, Engine::Component) {
    ENGINE_FIELDS(term, FontSize, Color, SortingLayer, LocalPosition, enable);
}

void ToastText::Add(std::string text, float duration) {
    if (enable)
        _Q.push_back({std::move(text), duration});
}

void ToastText::OnFrame() {
    if (!enable || _Q.empty())
        return;
    if (_timer > 0) {
        _timer -= Engine::Time::Delta();
        return;
    }
    _timer = term;
    Data data = std::move(_Q.front());
    _Q.pop_front();
    TestUtil::CreateWorldTextToast(std::move(data.Text), data.Duration, &GetNode(), LocalPosition, FontSize, Color,
                                   SortingLayer);
}

void DebugToast(const Engine::Node& node, std::string_view text, float duration) {
    if (auto* toastText = node.Get<ToastText>())
        toastText->Add(std::string(text), duration);
}

}
