#include "game/play/GameManager.h"

#include "engine/core/Describe.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collider.h"
#include "game/play/GameInstance.h"

namespace Game {
namespace {

void Touch(glm::vec2 worldPos, void (ITouch::*handler)(glm::vec2)) {
    if (const Engine::Collider* hit = Engine::Collider::At(worldPos)) {
        for (ITouch* touched : hit->GetNode().GetAll<ITouch>())
            (touched->*handler)(worldPos);
    }
}

}

ENGINE_DESCRIBE(Game::GameManager, Engine::Component) {}

void GameManager::OnFrame() {
    if (!GameInstance::IsValidInstance())
        return;
    const GameInstance& game = GameInstance::Current();
    if (!game.Time.IsPause() && !game.Input.IsLock())
        CheckInput();
}

void GameManager::CheckInput() {
    const auto& input = Engine::Service<Engine::Input>();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    const glm::vec2 worldPos = camera->ScreenToWorld(input.PointerPosition());
    if (input.PointerPressed())
        OnPress(worldPos);
    if (input.PointerReleased())
        OnRelease(worldPos);
}

void GameManager::OnPress(glm::vec2 worldPos) {
    Touch(worldPos, &ITouch::OnPress);
}

void GameManager::OnRelease(glm::vec2 worldPos) {
    Touch(worldPos, &ITouch::OnRelease);
}

}
