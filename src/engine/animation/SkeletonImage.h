#pragma once

#include "engine/animation/SkeletonPlayer.h"
#include "engine/ui/Widget.h"

namespace Engine {

// A skeleton under a canvas, with its origin on the node's pivot. It catches no pointer unless made Hittable.
class SkeletonImage final : public Widget, public SkeletonPlayer {
public:
    ENGINE_OBJECT(SkeletonImage);

    SkeletonImage() : SkeletonPlayer(1) { Hittable = false; }

private:
    void OnEnable() override { SetRunning(true); }
    void OnDisable() override { SetRunning(false); }
    void Draw(DrawList& list, const WidgetPaint& paint) override;
};

}
