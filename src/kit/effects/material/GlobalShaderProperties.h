#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

// Writes each field as the scene-wide shader property of the same name, once, on its first frame.
class GlobalShaderProperties final : public Engine::Component {
public:
    ENGINE_OBJECT(GlobalShaderProperties);

private:
    void OnStart() override;

    float _MatCapAngle = 0;
    Engine::Color _ShadowColor = Engine::Color::Black();
    float _EnvIntensity = 1;
    std::shared_ptr<Engine::Texture> _MatCapEnv;
    Engine::Color _EnvColorWhite;
    Engine::Color _EnvColorBlack = Engine::Color::Black();
    std::shared_ptr<Engine::Texture> _MatCapBase;
    Engine::Color _ColorWhite;
    Engine::Color _ColorBlack = Engine::Color::Black();
    std::shared_ptr<Engine::Texture> _MatCapR, _MatCapG, _ExMatCap1, _ExMatCap2, _ExMatCap3;
};
