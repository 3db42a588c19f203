/*
 * Starts the application's states after a short delay and turns each state change into a loading
 * text and a step of the gauge.
 */
#include "game/app/title/UITitleWindow.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/data/localization/LocalizeManager.h"
#include "kit/ui/UIManager.h"

namespace {

constexpr float StartDelaySec = 1;
constexpr float GaugeStep = 0.3f;

}

ENGINE_DESCRIBE(UITitleWindow, Mox::UI::UIBase) {
    ENGINE_FIELDS(VersionText, LoadingText, LoadingGauge);
}

void UITitleWindow::OnEnter() {
    // Registered before the delayed start, so that the first state change is heard.
    AppStateUpdater::Instance()->AddAppStateChangeListener(this);
    UpdateLoadingText(nullptr);
    StartRoutine(StartApplication());
}

void UITitleWindow::OnExit() {
    // The updater may be gone by the time the window exits.
    if (AppStateUpdater::IsValidInstance())
        AppStateUpdater::Instance()->RemoveAppStateChangeListener(this);
}

void UITitleWindow::Remove() {
    Mox::UI::UIManager::Instance()->Remove(this, true);
}

Engine::Routine UITitleWindow::StartApplication() {
    co_await Engine::Delay(StartDelaySec);
    Initializer::InitializeOnLoad();
}

void UITitleWindow::UpdateLoadingText(const AppState_Base* state) {
    const std::string_view textKey = state ? state->LoadingTextLocalizeKey() : "Intro_Initialize";
    // An empty key shows the state's name; state cannot be null then, as the fallback key is not
    // empty.
    LoadingText->SetText(textKey.empty() ? std::string(state->Name()) : LocalizeManager::Instance().GetString(textKey));
    // From 0, four changes give 0.3, 0.6, 0.9 and 1.
    if (state && LoadingGauge)
        LoadingGauge->SetValue(std::min(LoadingGauge->Value() + GaugeStep, 1.0f));
}
