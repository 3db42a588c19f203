/*
 * Records where the node has been and draws a ribbon back through those marks. Each late frame
 * ages and drops marks before it adds one, so an idle trail shrinks away and can then destroy its
 * node.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/scene/Node.h"

#include <ranges>

namespace Engine {

void TrailRenderer::OnLateFrame() {
    const float deltaTime = Time::Delta();
    for (Mark& point : _points)
        point.Age += deltaTime;
    std::erase_if(_points, [this](const Mark& point) { return point.Age >= Lifetime; });

    const glm::vec3 position = GetNode().WorldPosition();
    if (Emitting && (_points.empty() || glm::distance(position, _points.back().Position) > MinDistance))
        AddPoint(position);
    if (!Emitting && DestroyWhenFaded && _points.empty())
        GetNode().Destroy();
}

void TrailRenderer::OnDisable() {
    Clear();
    Ribbon::OnDisable();
}

void TrailRenderer::Draw(DrawList& list) {
    _placed.clear();
    if (Emitting)
        _placed.emplace_back(GetNode().WorldPosition());
    // Newest first, so share 0 lies at the node. Repeated positions are skipped, since they would
    // give a segment without direction.
    for (const Mark& point : _points | std::views::reverse) {
        if (_placed.empty() || _placed.back() != glm::vec2(point.Position))
            _placed.emplace_back(point.Position);
    }
    DrawAlong(list, _placed);
}

ENGINE_DESCRIBE(Engine::TrailRenderer, Ribbon) {
    ENGINE_FIELDS(Lifetime, MinDistance, Emitting, DestroyWhenFaded);
    ENGINE_METHODS(Clear);
}

}
