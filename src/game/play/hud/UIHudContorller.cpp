/*
 * Runs the life of pooled HUD items. Taking one from the pool lists it in _Container and shows its
 * node; from then on UpdateHud updates it each frame until it reports itself expired, when the
 * release takes it off the list and hides it for reuse.
 */
#include "game/play/hud/UIHudContorller.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/ui/Canvas.h"
#include "kit/assets/AssetService.h"

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::UIHudBase, Engine::Component) {}

glm::vec2 UIHudBase::WorldToCanvasPosition(const Engine::Canvas& canvas, const Engine::Camera& camera,
                                           glm::vec3 position) {
    const Engine::UiRect& rect = canvas.GetRect();
    // The viewport point less the pivot, scaled to the canvas: 0.75 across a canvas 1000 wide with
    // its pivot at 0.5 gives 250.
    return (camera.WorldToViewport(position) - rect.Pivot()) * rect.Size();
}

ENGINE_DESCRIBE(Game::UIHudContorllerBase, Engine::Component) {
    ENGINE_FIELDS(Ref, Root);
}

UIHudContorllerBase::Hud UIHudContorllerBase::CreateFunc() const {
    return Ostrel::AssetService::Instantiate<UIHudBase>(Ref, Root.Get());
}

void UIHudContorllerBase::ActionOnGet(const Hud& hud) {
    _Container.push_back(hud);
    hud->GetNode().SetActive(true);
}

void UIHudContorllerBase::ActionOnRelease(const Hud& hud) {
    std::erase(_Container, hud);
    hud->GetNode().SetActive(false);
}

// Two passes, because a release edits the container.
void UIHudContorllerBase::UpdateHud() {
    // An item that released itself is destroyed, not pooled.
    std::erase(_Container, nullptr);
    // An item's OnUpdate must not take another from this controller, since ActionOnGet would grow
    // the list during the loop.
    for (const Hud& hud : _Container) {
        if (hud->IsExpired())
            _expired.push_back(hud);
        else
            hud->OnUpdate(Engine::Time::Delta());
    }
    for (const Hud& hud : _expired)
        _objectPool.Release(hud);
    _expired.clear();
}

}
