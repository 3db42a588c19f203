#pragma once

#include "engine/content/Template.h"
#include "engine/particles/TrailRenderer.h"

#include <array>

namespace Ostrel {

// Gives its node a trail that curves smoothly through where it has been, however far it moves in a frame. The trail is
// a node of its own, which stays to fade when this one goes.
class TrailSpliner final : public Engine::Component {
public:
    ENGINE_OBJECT(TrailSpliner);

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void CorrectLastPoints(glm::vec3 position);
    void AddPoints(glm::vec3 position);

    float _minDist = 0.2F;
    std::shared_ptr<Engine::Template> _trailSrc;
    bool _destroyImmediate = false;
    bool _linear = false;
    bool _useTrailTimeCurve = false;
    // The trail's lifetime over the seconds since enabling.
    Engine::Curve _trailTimeCurve;

    float _time = 0;
    Engine::Ref<Engine::Node> _trail;
    Engine::Ref<Engine::TrailRenderer> _trailRenderer;
    // Newest first.
    std::array<glm::vec3, 3> _oldPos{};
    // How many points the last frame added.
    int _oldPosCount = 0;
    bool is_first_update = true;
};

}
