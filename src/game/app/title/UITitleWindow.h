#pragma once

#include "game/app/AppStateUpdater.h"
#include "kit/ui/UIBase.h"

namespace Engine {
class Label;
class Slider;
}

// Starts the application's states a second after it opens, and shows how far they have come.
class UITitleWindow final : public Mox::UI::UIBase, public IAppStateChangeListener {
public:
    ENGINE_OBJECT(UITitleWindow);

    void OnEnter() override;
    void OnExit() override;
    // Destroys the window: it is never shown again.
    void Remove() override;
    void OnChange(const AppState_Base& /*current*/, const AppState_Base& next) override { UpdateLoadingText(&next); }

    Engine::Ref<Engine::Label> VersionText;
    Engine::Ref<Engine::Label> LoadingText;
    Engine::Ref<Engine::Slider> LoadingGauge;

private:
    static Engine::Routine StartApplication();
    void UpdateLoadingText(const AppState_Base* state);
};
