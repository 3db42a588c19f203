/*
 * Moves an object along a Catmull-Rom chain by turning time into a segment number and a fraction
 * within it. Enabling restarts the time, sets how the speed curve wraps, and supplies a
 * placeholder or a default chain where none is given. World positions are read afresh each frame,
 * so the nodes may move while the object travels.
 */
#include "kit/effects/motion/CatmullRomFollower.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "kit/effects/EffectSupport.h"
#include "kit/effects/Splines.h"

#include <array>

namespace Ostrel {

using namespace Engine;

void CatmullRomFollower::OnCreate() {
    ApplyCanvasScale(GetNode());
}

void CatmullRomFollower::OnEnable() {
    _curTime = 0;
    _speed01.Wrap = _wrapMode == CurveWrapMode::Loop       ? CurveWrap::Loop
                    : _wrapMode == CurveWrapMode::PingPong ? CurveWrap::PingPong
                                                           : CurveWrap::Clamp;
    if (!_object)
        _object = AddPlaceholder(GetNode());
    if (_contorlPoints.empty())
        AddDefaultChain();
}

void CatmullRomFollower::AddDefaultChain() {
    Node& start = AddChild(GetNode(), "Start", {0, 0});
    _contorlPoints = {AddChild(start, "SCP", {1, 0}), start, AddChild(GetNode(), "CP", {-3, -3}),
                      AddChild(GetNode(), "CP", {-6, 0}), AddChild(GetNode(), "End", {-9, -3})};
    // Added afterwards because its parent is the end node, which has to exist first. As children,
    // both outer nodes move along with the ends they shape.
    _contorlPoints.emplace_back(AddChild(*_contorlPoints.back(), "ECP", {-1, 0}));
}

void CatmullRomFollower::OnFrame() {
    const int count = static_cast<int>(_contorlPoints.size());
    if (!_object || count < 4)
        return;
    // Six nodes give 3 segments when open-ended. Closed, they give a fourth, which uses nodes 3,
    // 4, 1 and 2 and runs from 4 back to 1.
    const int segments = _isOpenEnded ? count - 3 : count - 2;
    // Read before the time moves on, so the first frame shows time 0. With 3 segments, a curve
    // value of 0.5 gives place 1.5: halfway along segment 1.
    const float place = _speed01.Evaluate(NormalizedTime(_curTime, _duration)) * static_cast<float>(segments);
    _curTime += Time::Delta();
    const int i = FloorToInt(place);
    // A curve value of exactly 1 falls past the last segment, and the object then stays where it
    // was. Values outside 0 to 1 are skipped likewise.
    if (i < 0 || i >= segments)
        return;

    // A loop closes from the last node that is passed through back to the first.
    const std::array indices = i < count - 3 ? std::array{i, i + 1, i + 2, i + 3} : std::array{i, i + 1, 1, 2};
    std::array<glm::vec2, 4> points{};
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Ref<Node>& control = _contorlPoints[indices[k]];
        // One missing node among the four leaves the object in place, though the time has already
        // moved on.
        if (!control)
            return;
        points[k] = control->WorldPosition();
    }
    const glm::vec2 position = CatmullRom(points[0], points[1], points[2], points[3], place - static_cast<float>(i));
    // The path is flat: the depth of the control nodes is dropped and the object is put at z = 0.
    _object->SetWorldPosition(glm::vec3(position, 0));
}

ENGINE_DESCRIBE(Ostrel::CatmullRomFollower, Component) {
    ENGINE_FIELDS(_object, _isOpenEnded, _duration, _wrapMode, _speed01, _contorlPoints);
}

}
