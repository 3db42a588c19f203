#pragma once

#include "engine/scene/Component.h"
#include "game/play/ITouch.h"

namespace Engine {
class Camera;
class Input;
}

namespace Game {

// Turns the pointer, and the desktop's keys, into presses and releases on the monsters and the bucket. Every press
// passes one gate: the play takes input, and no UI on top catches the point.
class GameManager final : public Engine::Component {
public:
    ENGINE_OBJECT(GameManager);

    // Every ITouch beside the collider at that point hears it.
    static void OnPress(glm::vec2 worldPos);
    static void OnRelease(glm::vec2 worldPos);

private:
    void OnFrame() override;
    static void CheckInput(const Engine::Input& input, const Engine::Camera& camera);
    // 1 to 4 tap the monsters in slot order, and Space the bucket, in the middle of what a tap can hit of them.
    static void CheckKeys(const Engine::Input& input, const Engine::Camera& camera);
    static void Tap(glm::vec2 screenPos, const Engine::Camera& camera);
    static bool Reaches(glm::vec2 screenPos);
};

}
