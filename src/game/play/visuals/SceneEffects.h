#pragma once

#include "engine/animation/SequenceController.h"
#include "engine/core/Curve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/DesignedScreen.h"
#include "game/play/ITouch.h"

#include <optional>

// Small components for the game scene's templates. None holds any of the play's state.
namespace Game {

// Keeps a reference area in its camera's view on a screen of any shape, as it starts and whenever the screen changes.
class CameraResolution final : public Engine::Component {
public:
    ENGINE_OBJECT(CameraResolution);

    void SetResolution();

    float PixelsToUnit = Engine::PixelsPerUnit;
    glm::vec2 ReferenceSize = Engine::DesignedScreen::Size;
    // A taller screen then shows more above only: the camera rises as much as it zooms out, so the lower edge of the
    // view stays where the reference size puts it.
    bool KeepsBottom = false;

private:
    // As it starts, so that the first layout is already right.
    void OnStart() override { SetResolution(); }
    void OnEnable() override;
    void OnDisable() override { _screenChange.Disconnect(); }

    glm::vec2 _screenSize{0};
    Engine::Connection _screenChange;
    std::optional<glm::vec3> _designedPosition;
};

// Shakes its node, sideways and upwards, in unscaled time.
class CameraShake final : public Engine::Component {
public:
    ENGINE_OBJECT(CameraShake);

    // With the values of VisualSettings.
    void StartShake();
    void StartShake(float duration, float magnitude);

private:
    void OnStart() override;
    void OnFrame() override;

    glm::vec3 _originalPos{0};
    float _elapsedShakeTime = 0;
    bool _isShaking = false;
    float _shakeDuration = 0.5f;
    float _shakeMagnitude = 0.1f;
};

// Plays several sequences as one.
class SequencePlayer final : public Engine::Component {
public:
    ENGINE_OBJECT(SequencePlayer);

    void PlayForward();
    void PlayBackward();

    std::vector<Engine::Ref<Engine::SequenceController>> Controllers;
};

// Moves a node from Pos towards Dir along a curve, and puts it back.
class PositionBouncer final : public Engine::Component {
public:
    ENGINE_OBJECT(PositionBouncer);

    void Play();

    Engine::Ref<Engine::Node> Target;
    glm::vec3 Pos{0};
    glm::vec3 Dir{0};
    Engine::Curve Curve;
    float Duration = 0;

private:
    void OnFrame() override;

    float _timer = 0;
    bool _started = false;
};

// Scales a node for as long as it is pressed.
class TouchScaler final : public Engine::Component, public ITouch {
public:
    ENGINE_OBJECT(TouchScaler);

    void OnPress(glm::vec2 touchPos) override;
    void OnRelease(glm::vec2 touchPos) override;

    Engine::Ref<Engine::Node> Target;
    float TargetScaler = 1;
    float Duration = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    float _timer = 0;
    glm::vec3 _initScale{1};
    bool _pressed = false;
};

class MeshSortingLayer final : public Engine::Component {
public:
    ENGINE_OBJECT(MeshSortingLayer);

    std::string sortingLayerName;
    int sortingOrder = 0;

private:
    void OnStart() override;
};

// Hands its colour on to a sprite every frame, so that a sequence can animate whichever sprite is there.
class SpriteColorProxy final : public Engine::Component {
public:
    ENGINE_OBJECT(SpriteColorProxy);

    Engine::Color Color;
    Engine::Ref<Engine::SpriteRenderer> TargetSprite;

private:
    void OnFrame() override;
};

}
