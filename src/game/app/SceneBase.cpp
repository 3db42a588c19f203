#include "game/app/SceneBase.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "kit/assets/AssetService.h"

ENGINE_DESCRIBE(SceneBase, Engine::Component) {}

void SceneBase::OnSceneEnter() {
    if (auto* controller = Engine::Service<Engine::World>().Find<SceneBase>())
        controller->OnEnter();
}

void SceneBase::LoadNextScene(const Engine::AssetRef& scene) {
    if (_sceneLoadOpHandle.IsValid())
        return;
    OnBeforeExit();
    _sceneLoadOpHandle = Ostrel::AssetService::LoadSceneAsync(scene);
    // A copy, because a load that has failed already calls back at once, and that clears the field.
    const Engine::LoadHandle load = _sceneLoadOpHandle;
    load.OnCompleted([self = Engine::Hold(*this)](const Engine::LoadHandle& handle) { self->OnSceneLoaded(handle); });
}

void SceneBase::OnSceneLoaded(const Engine::LoadHandle& handle) {
    if (handle.Succeeded()) {
        OnExit();
        return;
    }
    Engine::Log::Error("{} could not load the next scene: {}", GetType().ShortName(), handle.Error());
    _sceneLoadOpHandle = {};
}
