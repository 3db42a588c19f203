#pragma once

#include "game/play/Controllers.h"

namespace Engine {
class Camera;
class RenderTexture;
class UiRect;
}

namespace Game {
class CameraShake;
}

namespace Game::Battle {

// A view of the battle.
struct CameraMod {
    float OrthoSize = 0;
    glm::vec3 Position{0};
    float Duration = 0;
    float Elapsed = 0;
};

// Draws the battle into the texture that the in-game page shows.
class CameraController final : public BattleController {
public:
    ENGINE_OBJECT(CameraController);

    void Init(Battle::BattleArea& battleArea, Row<StageDataTableRecord> stageData) override;
    void OnUpdate(float) override {}

    // A higher rectangle shows more sky: the battle keeps its distance from the lower edge.
    void SetRenderTexture(std::shared_ptr<Engine::RenderTexture> rt, Engine::UiRect& rtRect);
    // A point outside the view lands on the rectangle's border; without a rectangle every point is zero.
    glm::vec3 RenderTexturePosToWorldPos(glm::vec3 position) const;

    // With the values of VisualSettings.
    void Shake();
    void Shake(float duration, float magnitude);

    Engine::Ref<Engine::Camera> Cam;
    Engine::Ref<Engine::Node> TargetRoot;
    // May be missing.
    Engine::Ref<CameraShake> Shaker;

private:
    CameraMod _defaultCamera;
    Engine::Ref<Engine::UiRect> _rtRect;
};

}
