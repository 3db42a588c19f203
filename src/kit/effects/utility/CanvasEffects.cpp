/*
 * Keeps a canvas supplied with a camera, and separately multiplies the alphas of nested canvas
 * groups into one widget's alpha.
 */
#include "kit/effects/utility/CanvasEffects.h"

#include "engine/core/Describe.h"

namespace Ostrel {

using namespace Engine;

void CanvasCameraSetter::OnStart() {
    canvas = GetNode().Get<Canvas>();
    if (canvas)
        canvas->PlaneDistance = 5;
}

void CanvasCameraSetter::OnFrame() {
    if (canvas && !canvas->HasOwnCamera())
        canvas->SetCamera(Camera::Main());
}

void CanvasGroupPMAFader::OnCreate() {
    // Starts at the node itself. The list is built once, so groups added later are not seen.
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        if (auto* group = node->Get<CanvasGroup>())
            _canvasGroups.emplace_back(group);
    }
    _graphic = GetNode().Get<Widget>();
}

void CanvasGroupPMAFader::OnFrame() {
    if (_canvasGroups.empty() || !_graphic)
        return;
    float alpha = 1;
    for (const Ref<CanvasGroup>& group : _canvasGroups)
        alpha *= group ? group->Alpha : 1;
    // A destroyed group counted as 1. With a power of 3, a combined alpha of 0.5 becomes 0.125.
    _graphic->SetAlpha(Clamp01(std::pow(alpha, static_cast<float>(_power))));
}

ENGINE_DESCRIBE(Ostrel::CanvasCameraSetter, Component) {}

ENGINE_DESCRIBE(Ostrel::CanvasGroupPMAFader, Component) {
    ENGINE_FIELDS(_power);
}

}
