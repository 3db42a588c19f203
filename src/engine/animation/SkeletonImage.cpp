/*
 * Draws the skeleton through the shared player, placed and tinted by the widget's paint.
 */
#include "engine/animation/SkeletonImage.h"

namespace Engine {

void SkeletonImage::Draw(DrawList& list, const WidgetPaint& paint) {
    Emit(list, paint.Surface, nullptr, paint.ToWorld, paint.Tint);
}

ENGINE_DESCRIBE(Engine::SkeletonImage, Widget) {
    DescribePlayer(type);
}

}
