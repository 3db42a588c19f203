/*
 * Feeds a separate trail node with extra points along a Catmull-Rom curve, so that big steps
 * between frames do not show as corners. Each late frame first moves the previous frame's points
 * onto the curve that is now known, then adds points up to the new position, and only then shifts
 * the history. The trail node itself follows last. In linear mode the trail gets no extra points
 * and just follows the node.
 */
#include "kit/effects/lines/TrailSpliner.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "kit/effects/Splines.h"

namespace Ostrel {

using namespace Engine;

namespace {
// Whatever the spacing, even zero.
constexpr int MaxPointsInFrame = 256;
}

void TrailSpliner::OnEnable() {
    if (!_trailSrc || !_trailSrc->Has<TrailRenderer>())
        return Log::Error("{} needs a template with a trail renderer", GetNode().Path());
    _trail = _trailSrc->Instantiate();
    _trailRenderer = _trail->Get<TrailRenderer>();
    _trail->SetWorldPosition(GetNode().WorldPosition());
    is_first_update = true;
}

void TrailSpliner::OnLateFrame() {
    if (!_trailRenderer)
        return;
    const glm::vec3 position = GetNode().WorldPosition();
    // The history is filled here rather than on enabling, so a move made in between leaves no
    // streak: the first step has no length.
    if (std::exchange(is_first_update, false)) {
        _oldPos.fill(position);
        _oldPosCount = 0;
        _time = 0;
        _trailRenderer->Clear();
    }
    if (!_linear) {
        CorrectLastPoints(position);
        AddPoints(position);
        // Has to follow both calls above, which still read the previous positions.
        _oldPos = {position, _oldPos[0], _oldPos[1]};
    }
    if (_useTrailTimeCurve) {
        _time += Time::Delta();
        _trailRenderer->Lifetime = std::max(_trailTimeCurve.Evaluate(_time), 0.0F);
    }
    _trail->SetWorldPosition(position);
}

// They were placed on a guess at where the node would go next.
void TrailSpliner::CorrectLastPoints(glm::vec3 position) {
    // The trail may hold fewer points than were added. With 3 left of 5, first is -2, so j starts
    // at 2 and writes points 0 to 2.
    const int first = _trailRenderer->PointCount() - _oldPosCount;
    for (int j = std::max(-first, 0); j < _oldPosCount; ++j) {
        const float u = static_cast<float>(j + 1) / static_cast<float>(_oldPosCount);
        _trailRenderer->SetPoint(first + j, CatmullRom(_oldPos[2], _oldPos[1], _oldPos[0], position, u));
    }
}

void TrailSpliner::AddPoints(glm::vec3 position) {
    _oldPosCount = 0;
    const glm::vec3 step = position - _oldPos[0];
    // Written as a negation so that a step whose length is not a number also returns here.
    if (!(glm::length(step) > _minDist))
        return;
    // A step of 0.9 with a spacing of 0.2 gives 4 + 1 = 5: four points at u = 0.2 to 0.8, and the
    // last on the position itself.
    _oldPosCount = Clamp(TruncateToInt(glm::length(step) / _minDist), 0, MaxPointsInFrame) + 1;
    for (int j = 1; j < _oldPosCount; ++j) {
        const float u = static_cast<float>(j) / static_cast<float>(_oldPosCount);
        // The next position is not known yet, so the curve assumes that the same step is made
        // again.
        _trailRenderer->AddPoint(CatmullRom(_oldPos[1], _oldPos[0], position, position + step, u));
    }
    _trailRenderer->AddPoint(position);
}

void TrailSpliner::OnDisable() {
    if (_destroyImmediate && _trail) {
        _trail->Destroy();
    } else if (_trailRenderer) {
        // The trail node is not a part of this one, so it has to remove itself once its points are
        // gone.
        _trailRenderer->Emitting = false;
        _trailRenderer->DestroyWhenFaded = true;
    }
}

ENGINE_DESCRIBE(Ostrel::TrailSpliner, Component) {
    ENGINE_FIELDS(_minDist, _trailSrc, _destroyImmediate, _linear, _useTrailTimeCurve, _trailTimeCurve);
}

}
