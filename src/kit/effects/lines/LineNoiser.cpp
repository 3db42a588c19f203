/*
 * Redraws a wavering line each frame by filling the line renderer's point list anew. Enabling
 * restarts the clock, settles the end node and draws at once, so the line does not wait for the
 * first frame. A draw cuts the line to the stretch between tail and head, then pushes its points
 * sideways by noise taken from their world position and the time.
 */
#include "kit/effects/lines/LineNoiser.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Noise.h"
#include "kit/effects/EffectSupport.h"

namespace Ostrel {

using namespace Engine;

namespace {
// Whatever the segment length, even zero.
constexpr int MaxPoints = 4096;
}

void LineNoiser::OnEnable() {
    _curTime = 0;
    _lineRenderer = GetNode().Get<LineRenderer>();
    if (!_lineRenderer)
        Log::Error("The line renderer is missing on {}", GetNode().Path());
    else if (_widthCurve)
        _lineRenderer->WidthCurve = Curve::Constant(1);
    EnsureChild(_end, GetNode(), "End", {5, 5});
    // Done before the draw below, which reads world positions that this scale can change.
    if (IsUnderCanvas(GetNode()))
        GetNode().SetScale(CanvasScale);
    DrawLine();
}

void LineNoiser::OnFrame() {
    _curTime += Time::Delta();
    DrawLine();
}

float LineNoiser::NoiseAt(glm::vec2 point) const {
    const glm::vec2 main = -_speed * _curTime + point * _frequency + 100.0F;
    // A noise value of 0 becomes -_strength and a value of 1 becomes +_strength, so the line sways
    // to both sides.
    const float noise = (2 * PerlinNoise(main.x, main.y) - 1) * _strength;
    if (!_subNoise)
        return noise;
    const glm::vec2 sub = -_subSpeed * _curTime + point * _subFrequency + 100.0F;
    // The sum of both layers is halved: with strengths 1 and 0.5, noise values of 1 give 0.75,
    // where the main layer alone would give 1.
    return (noise + _subStrength * (2 * PerlinNoise(sub.x * 1.5F, sub.y) - 1)) * 0.5F;
}

void LineNoiser::DrawLine() {
    if (!_lineRenderer || !_end)
        return;
    const glm::vec2 start = GetNode().WorldPosition();
    const glm::vec3 end = _end->WorldPosition();
    const glm::vec2 head = Lerp(start, glm::vec2(end), _appearOverTimeCurve.Evaluate(_curTime));
    const glm::vec2 tail = Lerp(glm::vec2(end), start, _disappearOverTimeCurve.Evaluate(_curTime));
    const glm::vec2 run = head - tail;
    // At right angles to the run: a run along (1, 0) gives the side (0, -1).
    const glm::vec2 side = Normalized(glm::vec2(run.y, -run.x)) * _noiseOverTimeCurve.Evaluate(_curTime);

    const int count = Clamp(CeilToInt(glm::length(run) / _segmentLength), 0, MaxPoints);
    std::vector<glm::vec3>& points = _lineRenderer->Points;
    // Every point starts at the head, and the loop leaves the last one there, so the line ends
    // exactly on the head without noise. With a count of 4, the loop sets shares 0, 0.25 and 0.5.
    // A count of 0 empties the line.
    points.assign(static_cast<std::size_t>(count), glm::vec3(head, end.z));
    for (int i = 0; i < count - 1; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        const glm::vec2 base = tail + run * share;
        points[i] = {base + side * NoiseAt(base) * _blendCurve.Evaluate(share), end.z};
    }
    if (_widthCurve)
        _lineRenderer->Width = _widthOverTimeCurve.Evaluate(_curTime);
}

ENGINE_DESCRIBE(Ostrel::LineNoiser, Component) {
    ENGINE_FIELDS(_segmentLength, _strength, _frequency, _speed, _subNoise, _subStrength, _subFrequency, _subSpeed,
                  _blendCurve, _noiseOverTimeCurve, _appearOverTimeCurve, _disappearOverTimeCurve, _widthCurve,
                  _widthOverTimeCurve, _end);
}

}
