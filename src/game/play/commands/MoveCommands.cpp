/*
 * Moves a node from the context along an arc or a curve. MoveExecute calls Plan once at the start
 * to fix the duration and the values that Place reads, then calls Place on each update with t
 * growing to 1. The bounce fixes its end point in Plan, while the other two read the target's
 * position again at each Place, so they can follow it.
 */
#include "game/play/commands/MoveCommands.h"

#include "engine/async/Generators.h"
#include "engine/core/Describe.h"
#include "kit/common/EngineExtension.h"

namespace Game::Command {
namespace {

float Draw(glm::vec2 range) {
    return Engine::VisualRandom().Range(range.x, range.y);
}

glm::vec3 ArcPoint(glm::vec2 start, glm::vec2 end, float progress, float height) {
    // Works in x and y only; z is set to 0.
    return {Engine::Lerp(start, end, progress) + glm::vec2(0, height), 0};
}

}

ENGINE_DESCRIBE(Game::Command::BounceTarget, ICommandData) {
    ENGINE_FIELDS(SceneObjectKey, ForceMultiKey, PushCurve, HeightCurve, PushDir, PushForceRange, UpForceRange,
                  DurationPerUnit);
}

ENGINE_DESCRIBE(Game::Command::MoveToTarget, ICommandData) {
    ENGINE_FIELDS(SceneObjectKey, MaxDistance, MaxDuration, MinDuration, MaxRotaion, MinRotaion, MaxHeight, MinHeight,
                  HeightCurve);
}

ENGINE_DESCRIBE(Game::Command::MoveToTargetHermiteCurve, ICommandData) {
    ENGINE_FIELDS(SceneObjectKey, Duration, Rotaion, StartDir, EndDir);
}

float BounceTargetExecute::Plan() {
    const float force = Context->GetFloat(Data->ForceMultiKey);
    // An absent key reads as 0, which has to mean no scaling.
    const float multiplier = force == 0 ? 1 : force;
    // With a multiplier of 2 and draws of 3 and 1.5, push is 6 and _YForce is 3; a DurationPerUnit
    // of 0.1 then gives 0.6. PushDir is not normalized, so its length also scales the distance.
    const float push = multiplier * Draw(Data->PushForceRange);
    _endPos = _startPos + push * Data->PushDir;
    _YForce = std::abs(multiplier * Draw(Data->UpForceRange));
    return std::max(push, _YForce) * Data->DurationPerUnit;
}

void BounceTargetExecute::Place(Engine::Node& node, float t) {
    node.SetWorldPosition(
        ArcPoint(_startPos, _endPos, Data->PushCurve.Evaluate(t), _YForce * Data->HeightCurve.Evaluate(t)));
}

float MoveToTargetExecute::Plan() {
    const float distance = glm::length(glm::vec2(Context->Target->GetPosition() - _startPos));
    // A MaxDistance of 0 would divide by zero, so it counts as full reach. A distance of 5 with a
    // MaxDistance of 10 gives 0.5, and durations from 0.2 to 0.6 then give 0.4.
    const float reach = Data->MaxDistance > 0 ? distance / Data->MaxDistance : 1;
    _rotaion = Engine::Lerp(Data->MinRotaion, Data->MaxRotaion, reach);
    _height = Engine::Lerp(Data->MinHeight, Data->MaxHeight, reach);
    return Engine::Lerp(Data->MinDuration, Data->MaxDuration, reach);
}

void MoveToTargetExecute::Place(Engine::Node& node, float t) {
    node.SetWorldPosition(
        ArcPoint(_startPos, Context->Target->GetPosition(), t, _height * Data->HeightCurve.Evaluate(t)));
    // Turn works from the starting rotation, so the angle is the total so far and not a step: a
    // _rotaion of 360 stands at 180 when t is 0.5.
    Turn(node, t * _rotaion);
}

glm::vec3 MoveToTargetHermiteCurve::CalculateHermitePoint(float t, glm::vec3 start, glm::vec3 end,
                                                          glm::vec3 startTangent, glm::vec3 endTangent) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // The tangent points become vectors by subtracting start and end. At t = 0 only start has
    // weight, and at t = 1 only end; at 0.5 the weights are 0.5, 0.5, 0.125 and -0.125.
    return (2 * t3 - 3 * t2 + 1) * start + (3 * t2 - 2 * t3) * end + (t3 - 2 * t2 + t) * (startTangent - start) +
           (t3 - t2) * (endTangent - end);
}

float MoveToTargetCurveExecute::Plan() {
    // Stored as points because CalculateHermitePoint subtracts the ends again: the start tangent
    // comes out as StartDir, and the end one as EndDir while the target stays put.
    _startTangent = _startPos + EngineExtension::ToVec3(Data->StartDir);
    _endTangent = Context->Target->GetPosition() + EngineExtension::ToVec3(Data->EndDir);
    return Data->Duration;
}

void MoveToTargetCurveExecute::Place(Engine::Node& node, float t) {
    node.SetWorldPosition(MoveToTargetHermiteCurve::CalculateHermitePoint(t, _startPos, Context->Target->GetPosition(),
                                                                          _startTangent, _endTangent));
    Turn(node, t * Data->Rotaion);
}

}
