#pragma once

#include "engine/particles/LineRenderer.h"
#include "engine/scene/Node.h"

namespace Ostrel {

// Makes the line on its node waver from there to an end node. The curves "over time" take seconds.
class LineNoiser final : public Engine::Component {
public:
    ENGINE_OBJECT(LineNoiser);

private:
    void OnEnable() override;
    void OnFrame() override;

    void DrawLine();
    float NoiseAt(glm::vec2 point) const;

    float _segmentLength = 0.1F;
    float _strength = 1;
    float _frequency = 1;
    float _speed = 1;
    bool _subNoise = true;
    float _subStrength = 0.5F;
    float _subFrequency = 1.5F;
    float _subSpeed = 0;
    // The noise's weight along the line.
    Engine::Curve _blendCurve = {{0, 0}, {0.5F, 1}, {1, 0}};
    Engine::Curve _noiseOverTimeCurve = Engine::Curve::Constant(1);
    // How far the head is from the start, and the tail from the end.
    Engine::Curve _appearOverTimeCurve = Engine::Curve::Constant(1);
    Engine::Curve _disappearOverTimeCurve = Engine::Curve::Constant(1);
    bool _widthCurve = true;
    Engine::Curve _widthOverTimeCurve = Engine::Curve::Constant(0.1F);
    Engine::Ref<Engine::Node> _end;

    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    float _curTime = 0;
};

}
