#pragma once

#include "kit/effects/text/TextShaper.h"

namespace Ostrel {

// Lays the characters on a Bezier curve from its own node to an end node.
class TextSpliner final : public TextShaper {
public:
    ENGINE_OBJECT(TextSpliner);

private:
    void OnEnable() override;
    void Deform(Characters characters) override;

    Engine::Ref<Engine::Node> _end, _control1, _control2;
};

}
