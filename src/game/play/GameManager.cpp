#include "game/play/GameManager.h"

#include "engine/core/Describe.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/ui/UiSystem.h"
#include "game/play/GameInstance.h"
#include "game/play/monsters/VoppyArea.h"
#include "game/play/monsters/VoppyBucket.h"
#include "game/play/monsters/VoppyMonster.h"
#include "kit/ui/TransparentInputBG.h"

#include <array>

namespace Game {
namespace {

void Touch(glm::vec2 worldPos, void (ITouch::*handler)(glm::vec2)) {
    if (const Engine::Collider* hit = Engine::Collider::At(worldPos)) {
        for (ITouch* touched : hit->GetNode().GetAll<ITouch>())
            (touched->*handler)(worldPos);
    }
}

// Where a tap lands in the middle of what it can hit of the component; nothing without a box.
std::optional<glm::vec2> MiddleOf(const Engine::Component* component) {
    const Engine::BoxCollider* box = component ? component->GetNode().Get<Engine::BoxCollider>() : nullptr;
    if (!box)
        return std::nullopt;
    return component->GetNode().WorldTransform().Point(box->Offset);
}

}

ENGINE_DESCRIBE(Game::GameManager, Engine::Component) {}

void GameManager::OnFrame() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!GameInstance::IsValidInstance() || !GameInstance::Current().TakesInput() || !camera)
        return;
    const auto& input = Engine::Service<Engine::Input>();
    CheckInput(input, *camera);
    CheckKeys(input, *camera);
}

void GameManager::CheckInput(const Engine::Input& input, const Engine::Camera& camera) {
    const glm::vec2 worldPos = camera.ScreenToWorld(input.PointerPosition());
    if (input.PointerPressed() && Reaches(input.PointerPosition()))
        OnPress(worldPos);
    if (input.PointerReleased())
        OnRelease(worldPos);
}

void GameManager::CheckKeys(const Engine::Input& input, const Engine::Camera& camera) {
    const Voppy::VoppyArea* area = GameInstance::Current().VoppyArea.Get();
    if (!area)
        return;
    const auto tapOn = [&](const Engine::Component* target) {
        if (const auto middle = MiddleOf(target))
            Tap(camera.WorldToScreen(*middle), camera);
    };
    // As the monsters stand on the shelf, left to right: a key on a locked one taps it, which does nothing.
    constexpr std::array keys{Engine::Key::Digit1, Engine::Key::Digit2, Engine::Key::Digit3, Engine::Key::Digit4};
    for (std::size_t slot = 0; slot < keys.size(); ++slot) {
        if (input.KeyPressed(keys[slot]))
            tapOn(area->VoppyUnitController->OnShelf(static_cast<int>(slot)));
    }
    if (input.KeyPressed(Engine::Key::Space))
        tapOn(area->BucketController->VoppyBucket.Get());
}

void GameManager::Tap(glm::vec2 screenPos, const Engine::Camera& camera) {
    if (!Reaches(screenPos))
        return;
    const glm::vec2 worldPos = camera.ScreenToWorld(screenPos);
    OnPress(worldPos);
    OnRelease(worldPos);
}

// The UI lies over the play and keeps what it catches, a button or the dim mask of a tutorial's focus, but for the
// background behind the page, which catches only what misses every UI.
bool GameManager::Reaches(glm::vec2 screenPos) {
    const Engine::Node* hit = Engine::Service<Engine::UiSystem>().HitTest(screenPos);
    return !hit || hit->Get<Mox::UI::TransparentInputBG>();
}

void GameManager::OnPress(glm::vec2 worldPos) {
    Touch(worldPos, &ITouch::OnPress);
}

void GameManager::OnRelease(glm::vec2 worldPos) {
    Touch(worldPos, &ITouch::OnRelease);
}

}
