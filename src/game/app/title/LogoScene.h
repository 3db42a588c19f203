#pragma once

#include "game/app/AppStateUpdater.h"
#include "game/app/SceneBase.h"

class UITitleWindow;

// The first scene: loads what the title needs and opens it, then gives way to the lobby or to a play.
class LogoScene final : public SceneBase, public IAppStateChangeListener {
public:
    ENGINE_OBJECT(LogoScene);

    void OnChange(const AppState_Base& current, const AppState_Base& next) override;

    // Inactive until the sound option has been read.
    Engine::Ref<Engine::Node> Bgm;

private:
    void OnEnter() override;
    void OnExit() override;
    void OnStart() override { RegisterAsync().Forget(); }

    Engine::Task<> RegisterAsync();
    static Engine::Task<> UpdateCatalog();
    void PlayBgm();
    void TitleStart();

    Engine::Ref<UITitleWindow> _titleWindow;
};
