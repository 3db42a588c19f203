#pragma once

#include "engine/scene/Component.h"
#include "game/play/ITouch.h"

namespace Game {

// Turns the pointer into presses and releases on the monsters and the bucket, unless the play is paused or locked.
class GameManager final : public Engine::Component {
public:
    ENGINE_OBJECT(GameManager);

    // Every ITouch beside the collider at that point hears it.
    static void OnPress(glm::vec2 worldPos);
    static void OnRelease(glm::vec2 worldPos);

private:
    void OnFrame() override;
    static void CheckInput();
};

}
