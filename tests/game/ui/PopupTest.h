/*
 * Gives popup tests a 720 by 1280 screen with a main camera, and helpers that find the screen
 * point of a UI node and tap it.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/ui/UIManager.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"

namespace Testing {

// The game's shared popups over an empty scene.
class PopupTest : public GameDataTest {
protected:
    PopupTest() : GameDataTest({.ScreenSize = {720, 1280}}) { AddCamera(); }

    static void AddCamera() { Engine::Node::Create("Camera").Add<Engine::Camera>().IsMain = true; }
    static Mox::UI::UIManager& Manager() { return *Mox::UI::UIManager::Instance(); }
    // Asks what lies under a point near the corner, so it sees what covers the whole screen but
    // not a box in the middle.
    static bool IsInputFree() { return !Engine::Service<Engine::UiSystem>().HitTest({10, 10}); }

    static glm::vec2 PlaceOf(Engine::Node& node) {
        return node.FindAbove<Engine::Canvas>()->ScreenRect(Engine::UiRect::Of(node)).Center();
    }
    // The node of that name in the top UI.
    void TapOn(std::string_view name) {
        Tap(PlaceOf(*Engine::Ref(Manager().GetLastUIBase()->GetNode().FindNamed(name))));
    }

    LogCapture Log;
};

}
