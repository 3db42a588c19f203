#pragma once

#include "engine/core/Curve.h"
#include "game/play/commands/CommandContext.h"
#include "game/play/commands/CommandData.h"

// Commands that move one of the context's nodes.
namespace Game::Command {

// Knocks it away in an arc.
struct BounceTarget final : ICommandData {
    ENGINE_OBJECT(BounceTarget);

    Command::SceneObjectKey SceneObjectKey{};
    // Scales both forces, unless it is 0.
    NumberKey ForceMultiKey{};
    Engine::Curve PushCurve;
    Engine::Curve HeightCurve;
    glm::vec3 PushDir{0};
    // Least and most.
    glm::vec2 PushForceRange{0};
    glm::vec2 UpForceRange{0};
    float DurationPerUnit = 0;
};

// Lobs it at the target. Time, turn and height grow from Min to Max with the distance.
struct MoveToTarget final : ICommandData {
    ENGINE_OBJECT(MoveToTarget);

    Command::SceneObjectKey SceneObjectKey{};
    float MaxDistance = 0;
    float MaxDuration = 0;
    float MinDuration = 0;
    float MaxRotaion = 0;
    float MinRotaion = 0;
    float MaxHeight = 0;
    float MinHeight = 0;
    Engine::Curve HeightCurve;
};

// Swings it to the target, leaving and arriving in the given directions.
struct MoveToTargetHermiteCurve final : ICommandData {
    ENGINE_OBJECT(MoveToTargetHermiteCurve);

    // The tangents are given as points.
    static glm::vec3 CalculateHermitePoint(float t, glm::vec3 start, glm::vec3 end, glm::vec3 startTangent,
                                           glm::vec3 endTangent);

    Command::SceneObjectKey SceneObjectKey{};
    float Duration = 0;
    float Rotaion = 0;
    glm::vec2 StartDir{0};
    glm::vec2 EndDir{0};
};

// Ends on arrival, or as soon as the node is gone or back in its pool.
template <class T>
class MoveExecute : public CommandExecute<T> {
public:
    void OnStart() final {
        const Engine::Node* node = MovedNode();
        _isMoving = node != nullptr;
        if (!node)
            return;
        _startPos = node->WorldPosition();
        _initRot = node->WorldRotation();
        _duration = Plan();
    }

    void OnUpdate(float delta) final {
        Engine::Node* node = _isMoving ? MovedNode() : nullptr;
        _elapsedTime += delta;
        const float t = _duration > 0 ? Engine::Clamp01(_elapsedTime / _duration) : 1;
        _isMoving = node && t < 1;
        if (node)
            Place(*node, t);
    }

    bool IsEnd() const final { return !_isMoving; }

protected:
    // Answers how long the move takes.
    virtual float Plan() = 0;
    virtual void Place(Engine::Node& node, float t) = 0;

    void Turn(Engine::Node& node, float degrees) const { node.SetWorldRotation(_initRot + glm::vec3(0, 0, degrees)); }

    glm::vec3 _startPos{0};

private:
    Engine::Node* MovedNode() const { return this->Context->GetSceneObject(this->Data->SceneObjectKey); }

    glm::vec3 _initRot{0};
    float _duration = 0;
    float _elapsedTime = 0;
    bool _isMoving = false;
};

class BounceTargetExecute final : public MoveExecute<BounceTarget> {
    float Plan() override;
    void Place(Engine::Node& node, float t) override;

    glm::vec3 _endPos{0};
    float _YForce = 0;
};

class MoveToTargetExecute final : public MoveExecute<MoveToTarget> {
    float Plan() override;
    void Place(Engine::Node& node, float t) override;

    float _rotaion = 0;
    float _height = 0;
};

class MoveToTargetCurveExecute final : public MoveExecute<MoveToTargetHermiteCurve> {
    float Plan() override;
    void Place(Engine::Node& node, float t) override;

    glm::vec3 _startTangent{0};
    glm::vec3 _endTangent{0};
};

}
