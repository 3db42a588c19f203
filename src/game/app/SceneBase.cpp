/*
 * Moves from one scene to the next. LoadNextScene turns UI input off and starts the load,
 * WaitForScene awaits it, and OnSceneLoaded turns input on again and then either calls OnExit or
 * makes another attempt possible.
 */
#include "game/app/SceneBase.h"

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/ui/UiInput.h"
#include "kit/assets/AssetService.h"
#include "kit/ui/UIManager.h"

ENGINE_DESCRIBE(SceneBase, Engine::Component) {}

void SceneBase::OnSceneEnter() {
    if (auto* controller = Engine::Service<Engine::World>().Find<SceneBase>())
        controller->OnEnter();
}

void SceneBase::LoadNextScene(const Engine::AssetRef& scene) {
    // One load at a time: a request made while the handle is valid is dropped, not queued.
    if (_sceneLoadOpHandle.IsValid())
        return;
    OnBeforeExit();
    TakeUiInput(false);
    _sceneLoadOpHandle = Ostrel::AssetService::LoadSceneAsync(scene);
    WaitForScene(_sceneLoadOpHandle).Forget();
}

// Keeps this controller in memory beyond the end of its scene.
Engine::Task<> SceneBase::WaitForScene(Engine::LoadHandle handle) {
    co_await handle.Completion();
    OnSceneLoaded(handle);
}

void SceneBase::OnSceneLoaded(const Engine::LoadHandle& handle) {
    // Done for both outcomes, so that the current scene can still be used after a failed load.
    TakeUiInput(true);
    if (handle.Succeeded()) {
        OnExit();
        return;
    }
    Engine::Log::Error("{} could not load the next scene: {}", GetType().ShortName(), handle.Error());
    // Without this, LoadNextScene would keep returning early and the player could not try again.
    _sceneLoadOpHandle = {};
}

void SceneBase::TakeUiInput(bool enable) {
    const auto manager = Mox::UI::UIManager::Instance();
    if (const auto module = manager ? manager->BaseInputModule() : nullptr)
        module->SetEnabled(enable);
}
