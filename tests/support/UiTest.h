#pragma once

#include "engine/content/Template.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Testing {

// A canvas under a main camera, on a screen of one pixel to a canvas unit.
class UiTest : public EngineTest {
protected:
    explicit UiTest(glm::ivec2 screenSize = {720, 1280}) : EngineTest({.ScreenSize = screenSize}) {
        Engine::Node::Create("Camera").Add<Engine::Camera>().IsMain = true;
        Root = Engine::Node::Create("Canvas");
        Root->Add<Engine::Canvas>();
    }

    // Puts a tree, written as in a template, on the canvas and lays it out.
    Engine::Node& Show(std::string_view json) {
        Engine::Node& node = Engine::Template::FromJson(json)->Instantiate(Root.Get());
        RunFrames();
        return node;
    }

    template <class T>
    T& Find(std::string_view name) {
        return *Engine::Ref(Engine::Ref(Root->FindNamed(name, Engine::Inactive::Include))->Get<T>());
    }

    // Left, bottom, width and height, in whole pixels.
    std::array<int, 4> Place(std::string_view name) {
        const Engine::Rect rect = Root->Get<Engine::Canvas>()->ScreenRect(Find<Engine::UiRect>(name));
        return {Engine::RoundToInt(rect.Min.x), Engine::RoundToInt(rect.Min.y), Engine::RoundToInt(rect.Width()),
                Engine::RoundToInt(rect.Height())};
    }

    // Presses and moves, and leaves the pointer down.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
        Press(from);
        for (int step = 1; step <= steps; ++step)
            Move(Engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }

    Engine::Ref<Engine::Node> Root;
};

}
