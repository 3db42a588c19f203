/*
 * Joins the player to the world's renderer, passing it a scale that turns canvas units into the
 * node's units.
 */
#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

// A skeleton in the world.
class SkeletonRenderer final : public MeshRenderer, public SkeletonPlayer {
public:
    ENGINE_OBJECT(SkeletonRenderer);

    // PixelsPerUnit canvas units make up one unit of the node's space.
    SkeletonRenderer() : SkeletonPlayer(1 / PixelsPerUnit) {}

    Engine::Color Color;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;
    void Foresee(int step) const override;
};

}
