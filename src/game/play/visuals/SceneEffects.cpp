/*
 * Small scene behaviours that work independently of each other: fitting a camera to the screen,
 * shaking a node, running sequences together, bouncing or scaling a target, and passing sorting
 * and colour on to renderers. The timed ones share a pattern: a call such as Play or OnPress sets
 * a flag and zeroes a timer, and OnFrame does nothing until that flag is set. They remember or are
 * given a resting value and write it back when they finish, so other changes to the same value are
 * overwritten meanwhile.
 */
#include "game/play/visuals/SceneEffects.h"

#include "engine/async/Generators.h"
#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/play/settings/ViewSettings.h"

namespace Game {
namespace {

// A duration of zero counts as finished, which avoids the division. The result is not clamped and
// passes 1 once elapsed exceeds duration.
float Progress(float elapsed, float duration) {
    return duration > 0 ? elapsed / duration : 1;
}

}

ENGINE_DESCRIBE(Game::CameraResolution, Engine::Component) {
    ENGINE_FIELDS(PixelsToUnit, ReferenceSize, KeepsBottom);
}

ENGINE_DESCRIBE(Game::CameraShake, Engine::Component) {}

ENGINE_DESCRIBE(Game::SequencePlayer, Engine::Component) {
    ENGINE_FIELDS(Controllers);
    ENGINE_METHODS(PlayForward, PlayBackward);
}

ENGINE_DESCRIBE(Game::PositionBouncer, Engine::Component) {
    ENGINE_FIELDS(Target, Pos, Dir, Curve, Duration);
    ENGINE_METHODS(Play);
}

ENGINE_DESCRIBE(Game::TouchScaler, Engine::Component) {
    ENGINE_FIELDS(Target, TargetScaler, Duration);
}

ENGINE_DESCRIBE(Game::MeshSortingLayer, Engine::Component) {
    ENGINE_FIELDS(sortingLayerName, sortingOrder);
}

ENGINE_DESCRIBE(Game::SpriteColorProxy, Engine::Component) {
    ENGINE_FIELDS(Color, TargetSprite);
}
// The battle's unit art knows it by this name.
ENGINE_ALIAS(Game::SpriteColorProxy, Game::SpriteRendererProxy);

void CameraResolution::OnEnable() {
    // Between the canvases' fits, so that they fit again to this camera as it is zoomed.
    _screenChange = Engine::Service<Engine::UiSystem>().ScreenChanged.Connect([this] { SetResolution(); });
}

void CameraResolution::SetResolution() {
    const glm::vec2 screen = Engine::Service<Engine::Platform>().GetDisplay().Frame().Size();
    auto* camera = GetNode().Get<Engine::Camera>();
    // The size is stored only after this check, so a call that fails for want of a camera or a
    // usable size is tried in full next time.
    if (screen == _screenSize || !camera || std::min({screen.x, screen.y, ReferenceSize.y, PixelsToUnit}) <= 0)
        return;
    _screenSize = screen;

    const float targetRatio = ReferenceSize.x / ReferenceSize.y;
    const float screenRatio = screen.x / screen.y;
    const float referenceSize = ReferenceSize.y / PixelsToUnit * 0.5f;
    // The size is half the view's height. A 1000 by 2000 reference at 100 pixels per unit gives
    // 10; on a 1000 by 2500 screen the ratios 0.5 and 0.4 make it 12.5, which keeps the width. A
    // wider screen stays at 10.
    camera->OrthographicSize = referenceSize * std::max(targetRatio / screenRatio, 1.0f);
    // Taken once, before the first move, so that repeated screen changes do not add their rises
    // together. In the example above the camera sits 2.5 higher.
    if (!_designedPosition)
        _designedPosition = GetNode().Position();
    if (KeepsBottom)
        GetNode().SetPosition(*_designedPosition + glm::vec3(0, camera->OrthographicSize - referenceSize, 0));
}

void CameraShake::StartShake() {
    const VisualSettings::CameraShakeSetting& shake = VisualSettings::Get().CamShake;
    StartShake(shake.Duration, shake.Magnitude);
}

// A call during a shake starts the time again with the new values.
void CameraShake::StartShake(float duration, float magnitude) {
    _shakeDuration = duration;
    _shakeMagnitude = magnitude;
    _isShaking = true;
    _elapsedShakeTime = 0;
}

void CameraShake::OnStart() {
    _originalPos = GetNode().Position();
}

void CameraShake::OnFrame() {
    if (!_isShaking)
        return;
    _isShaking = _elapsedShakeTime < _shakeDuration;
    Engine::Random& random = Engine::VisualRandom();
    // The vertical part runs from 0 to 2, so a magnitude of 0.1 moves the node up to 0.1 to either
    // side and up to 0.2 upwards, never below its resting place.
    const glm::vec3 offset{random.Range(-1.0f, 1.0f), 1 + random.Range(-1.0f, 1.0f), 0};
    GetNode().SetPosition(_isShaking ? _originalPos + offset * _shakeMagnitude : _originalPos);
    _elapsedShakeTime += Engine::Time::UnscaledDelta();
}

void SequencePlayer::PlayForward() {
    for (const auto& sequence : Controllers) {
        if (sequence)
            sequence->Direction = Engine::PlayDirection::Forward;
    }
    // A second pass, so that no sequence starts while a later one in the list still has its old
    // direction.
    for (const auto& sequence : Controllers) {
        if (sequence)
            sequence->Play();
    }
}

void SequencePlayer::PlayBackward() {
    for (const auto& sequence : Controllers) {
        if (!sequence)
            continue;
        sequence->Direction = Engine::PlayDirection::Backward;
        sequence->Play();
        // Moved to its end after Play, because a backward run has to begin there.
        sequence->SetProgress(1, true);
    }
}

void PositionBouncer::Play() {
    _started = true;
    _timer = 0;
}

void PositionBouncer::OnFrame() {
    if (!_started)
        return;
    // Tested before the timer advances, so the curve can be read past 1. With a duration of 0.25
    // and frames of 0.125 it is read at 0.5, 1 and 1.5, and the fourth frame puts the target back
    // at Pos.
    _started = _timer <= Duration;
    _timer += Engine::Time::Delta();
    Target->SetPosition(_started ? Engine::Lerp(Pos, Dir, Curve.Evaluate(Progress(_timer, Duration))) : Pos);
}

void TouchScaler::OnStart() {
    _initScale = Target->Scale();
}

void TouchScaler::OnPress(glm::vec2) {
    _pressed = true;
    _timer = 0;
}

void TouchScaler::OnRelease(glm::vec2) {
    _pressed = false;
    Target->SetScale(_initScale);
}

void TouchScaler::OnFrame() {
    if (!_pressed)
        return;
    // A release goes to whatever is under the finger by then, which may be something else, or nothing during a pause.
    if (!Engine::Service<Engine::Input>().PointerHeld())
        return OnRelease({});
    _timer += Engine::Time::Delta();
    // Computed from the initial scale, not the current one, so frames do not compound. Halfway
    // through, a TargetScaler of 0.9 gives 0.95 of the initial scale.
    Target->SetScale(Engine::Lerp(_initScale, _initScale * TargetScaler, Progress(_timer, Duration)));
}

// Applied once, so later changes to the two fields do not reach the renderer.
void MeshSortingLayer::OnStart() {
    if (auto* renderer = GetNode().Get<Engine::MeshRenderer>()) {
        renderer->SetSortingLayer(sortingLayerName);
        renderer->SortingOrder = sortingOrder;
    }
}

void SpriteColorProxy::OnFrame() {
    if (TargetSprite)
        TargetSprite->Color = Color;
}

}
