#pragma once

#include "engine/scene/Node.h"

#include <deque>

namespace Game::Battle {

// Debug texts that rise from a battle target, one every `term` seconds. Templates leave it off.
class ToastText final : public Engine::Component {
public:
    ENGINE_OBJECT(ToastText);

    void Add(std::string text, float duration);

    float term = 0.5f;
    int FontSize = 30;
    Engine::Color Color;
    int SortingLayer = 5;
    glm::vec3 LocalPosition{0};
    bool enable = false;

private:
    struct Data {
        std::string Text;
        float Duration = 0;
    };

    void OnEnable() override;
    void ShowWaiting();
    // Runs while texts wait, so that the many that wait for none cost a frame nothing.
    Engine::Routine Show();

    std::deque<Data> _Q;
    float _timer = 0;
    Engine::RoutineHandle _showing;
};

// Through the node's ToastText, if it has one.
void DebugToast(const Engine::Node& node, std::string_view text, float duration = 1);

}
