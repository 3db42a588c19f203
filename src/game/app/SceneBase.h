#pragma once

#include "engine/content/LoadHandle.h"
#include "engine/scene/Component.h"

// The controller of a scene. It is entered on its first frame, and that of the first scene also by OnAfterSceneLoad.
class SceneBase : public Engine::Component {
public:
    ENGINE_OBJECT(SceneBase);

    // Once a run, when the first scene has loaded.
    static void OnAfterSceneLoad() { OnSceneEnter(); }

protected:
    virtual void OnEnter() {}
    virtual void OnBeforeExit() {}
    // When the next scene has loaded. By then this one's nodes are gone: only the controller's own fields are left.
    virtual void OnExit() {}

    void OnStart() override { OnEnter(); }

    // Replaces this scene. Does nothing while a load is under way. Until the next scene has loaded the UI takes no
    // input, so a second tap or the back key cannot act again on a screen that is already on its way out.
    void LoadNextScene(const Engine::AssetRef& scene);

private:
    static void OnSceneEnter();
    Engine::Task<> WaitForScene(Engine::LoadHandle handle);
    void OnSceneLoaded(const Engine::LoadHandle& handle);
    static void TakeUiInput(bool enable);

    Engine::LoadHandle _sceneLoadOpHandle;
};
