/*
 * Renders the battle into a texture and maps battle positions onto the UI rectangle that shows it.
 * SetRenderTexture sizes the view from that rectangle and keeps it in _rtRect, which
 * RenderTexturePosToWorldPos reads, so a conversion made earlier gives zero. Both work through
 * Cam, which must be assigned before Init.
 */
#include "game/play/battle/CameraController.h"

#include "engine/core/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/play/visuals/SceneEffects.h"

namespace Game::Battle {
namespace {

// The battle's art stands on TargetRoot, which keeps this height above the lower edge of the view. A taller screen
// gives the view more height (Engine::DesignedScreen), which shows as more sky.
constexpr float RootAboveLowerEdge = 2.24f;

}

ENGINE_DESCRIBE(Game::Battle::CameraController, Engine::Component) {
    ENGINE_FIELDS(Cam, TargetRoot, Shaker);
}

void CameraController::Init(Battle::BattleArea& battleArea, Row<StageDataTableRecord> stageData) {
    BattleController::Init(battleArea, std::move(stageData));
    _defaultCamera = {.OrthoSize = Cam->OrthographicSize, .Position = Cam->GetNode().WorldPosition()};
}

void CameraController::SetRenderTexture(std::shared_ptr<Engine::RenderTexture> rt, Engine::UiRect& rtRect) {
    Cam->Target = std::move(rt);
    // Half the height in world units, with any fraction of a pixel dropped first: at 100 pixels
    // per unit, a height of 1280.6 gives 1280 / 100 * 0.5 = 6.4.
    Cam->OrthographicSize = std::trunc(rtRect.Size().y) / Engine::PixelsPerUnit * 0.5f;
    TargetRoot->SetPosition({0, RootAboveLowerEdge - Cam->OrthographicSize, 0});
    _rtRect = rtRect;
}

glm::vec3 CameraController::RenderTexturePosToWorldPos(glm::vec3 position) const {
    if (!_rtRect)
        return glm::vec3(0);
    const glm::vec2 viewport = glm::clamp(Cam->WorldToViewport(position), 0.0f, 1.0f);
    const auto [lowerLeft, upperLeft, upperRight, lowerRight] = _rtRect->WorldCorners();
    // Two edges are enough, as the rectangle is taken to be upright: a viewport x of 0.25 lands a
    // quarter of the way from left to right.
    return {Engine::Lerp(lowerLeft.x, lowerRight.x, viewport.x), Engine::Lerp(lowerLeft.y, upperLeft.y, viewport.y), 0};
}

void CameraController::Shake() {
    if (Shaker)
        Shaker->StartShake();
}

void CameraController::Shake(float duration, float magnitude) {
    if (Shaker)
        Shaker->StartShake(duration, magnitude);
}

}
