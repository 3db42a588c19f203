#pragma once

#include "engine/particles/Ribbon.h"

namespace Engine {

// Leaves a band behind its node. The band starts at the node and ends at the oldest point. Disabling clears it.
class TrailRenderer final : public Ribbon {
public:
    ENGINE_OBJECT(TrailRenderer);

    // Points are in the world, oldest first.
    int PointCount() const { return static_cast<int>(_points.size()); }
    glm::vec3 Point(int index) const { return _points.at(static_cast<std::size_t>(index)).Position; }
    void SetPoint(int index, glm::vec3 position) { _points.at(static_cast<std::size_t>(index)).Position = position; }
    void AddPoint(glm::vec3 position) { _points.push_back({position}); }
    void Clear() { _points.clear(); }

    // Of a point, in seconds.
    float Lifetime = 0.3F;
    // How far the node moves before it leaves the next point.
    float MinDistance = 0.05F;
    bool Emitting = true;
    // Destroys the node once it is not emitting and no point is left.
    bool DestroyWhenFaded = false;

private:
    struct Mark {
        glm::vec3 Position;
        float Age = 0;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    std::vector<Mark> _points;
    std::vector<glm::vec2> _placed;
};

}
