#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Node.h"

namespace Ostrel {

// Moves an object through a chain of nodes. The first and the last node only shape the ends.
class CatmullRomFollower final : public Engine::Component {
public:
    ENGINE_OBJECT(CatmullRomFollower);

    enum class CurveWrapMode { Once = 1, Loop = 2, PingPong = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(CurveWrapMode, Once, Loop, PingPong)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void AddDefaultChain();

    Engine::Ref<Engine::Node> _object;
    bool _isOpenEnded = true;
    float _duration = 1;
    CurveWrapMode _wrapMode = CurveWrapMode::PingPong;
    // From normalised time to the place along the whole chain.
    Engine::Curve _speed01 = Engine::Curve::Smooth();
    std::vector<Engine::Ref<Engine::Node>> _contorlPoints;
    float _curTime = 0;
};

}
