/*
 * Starts the attribution SDK and passes game events to it through SendEvent, which drops them
 * until initialisation has succeeded. Purchases and play time are also counted in the user's local
 * info, and those counts decide which one-time events are sent. Play time is gathered by a routine
 * that adds the real time since a moving start mark, which resuming from a pause sets anew.
 */
#include "game/economy/AppsFlyerPlugin.h"

#include "engine/async/Wait.h"
#include "engine/platform/Platform.h"
#include "game/data/settings/GameSystemSettings.h"
#include "game/data/user/ClientInfoManager.h"
#include "kit/purchases/Product.h"

namespace Plugins {

namespace {

constexpr int TutorialStage = 1;
constexpr float PlayTimeGoalSec = 600;
constexpr float PlayTimeIntervalSec = 30;

double RealTime() {
    return Engine::Service<Engine::Platform>().GetClock().SecondsSinceStart();
}

bool HasReachedPlayTimeGoal() {
    return ClientInfoManager::Instance().UserInfo().PlayTime_10m() >= PlayTimeGoalSec;
}

}

Engine::Task<Result> AppsFlyerPlugin::InitializeAsync() {
    auto* sdk = Engine::FindService<IAttributionSdk>();
    // Without an SDK the state stays None, so the id is empty and events are dropped.
    if (!sdk)
        co_return Result(ResultCode::NotSupported);

    _currentInitState = InitState::Processing;
    const AppsFlyerSettings& settings = GameSystemSettings::Instance()->AppsFlyerSettings;
    if (settings.IsDebug)
        sdk->setIsDebug(true);
    sdk->initSDK(settings.DevKey, settings.AppId);
    sdk->startSDK();
    _currentInitState = InitState::Success;

    co_await Engine::NextFrame();
    co_return Result(ResultCode::Success);
}

std::string AppsFlyerPlugin::GetID() const {
    return IsInitialized() ? Engine::Service<IAttributionSdk>().getAppsFlyerId() : "";
}

void AppsFlyerPlugin::SendEvent(const std::string& name, const EventValues& values) const {
    if (IsInitialized())
        Engine::Service<IAttributionSdk>().sendEvent(name, values);
}

void AppsFlyerPlugin::Login() const {
    SendEvent("af_login");
}

void AppsFlyerPlugin::PurchaseComplete(const Mox::IAP::Product& product) const {
    const EventValues values{
        {"af_currency", product.Price.IsoCurrencyCode}, {"af_quantity", "1"}, {"af_content_id", product.Definition.Id}};
    // The revenue goes into a copy, because the first-purchase event below is sent without it.
    EventValues withRevenue = values;
    withRevenue.emplace(withRevenue.begin(), "af_revenue", product.Price.LocalizedPrice.ToString());
    SendEvent("af_purchase", withRevenue);

    UserLocalInfo& user = ClientInfoManager::Instance().UserInfo();
    // Tested before the count is raised: at 0 both events are sent and the count becomes 1, after
    // which only af_purchase follows.
    if (user.PurchaseCount() <= 0)
        SendEvent("af_purchase_first", values);
    user.SetPurchaseCount(user.PurchaseCount() + 1);
}

void AppsFlyerPlugin::ClearStage(int stage, bool firstClear) const {
    // Later clears of the tutorial stage send only the stage event.
    if (stage == TutorialStage && firstClear)
        SendTutorialCompletion(true);
    SendEvent("af_stage_clear", {{"af_stage", std::to_string(stage)}});
}

void AppsFlyerPlugin::FailStage(int stage) const {
    if (stage == TutorialStage)
        SendTutorialCompletion(false);
}

void AppsFlyerPlugin::SendTutorialCompletion(bool success) const {
    SendEvent("af_tutorial_completion",
              {{"af_success", success ? "true" : "false"}, {"af_tutorial_id", "1"}, {"af_content", "tutorial"}});
}

void AppsFlyerPlugin::StartPlayTime() {
    // Two routines running at once would share the start mark and both add to the total, so the
    // old one is stopped first.
    playTimeDisposables.Stop();
    startPlayTime = RealTime();
    playTimeDisposables = StartRoutine(CountPlayTime());
}

Engine::Routine AppsFlyerPlugin::CountPlayTime() {
    // Tested before the first delay, so a goal reached in an earlier run ends the routine at once
    // and the event is not repeated.
    while (!HasReachedPlayTimeGoal()) {
        co_await Engine::Delay(PlayTimeIntervalSec, Engine::TimeBase::Unscaled);
        OnIntervalPlayTime();
    }
}

void AppsFlyerPlugin::OnIntervalPlayTime() {
    const double now = RealTime();
    // Nothing is added unless the clock has passed the mark, so the total cannot shrink.
    if (now <= startPlayTime)
        return;

    UserLocalInfo& user = ClientInfoManager::Instance().UserInfo();
    user.SetPlayTime_10m(user.PlayTime_10m() + static_cast<float>(now - startPlayTime));
    // Moves the mark so that the next interval counts only new time. With 580 seconds stored and
    // 30 more elapsed, the total is 610, the event is sent and the routine's loop ends.
    startPlayTime = now;
    if (HasReachedPlayTimeGoal())
        SendEvent("af_playtime_10m");
}

void AppsFlyerPlugin::OnPause(bool isPaused) {
    // Time spent paused is left out by restarting the mark on resume.
    if (!isPaused)
        startPlayTime = RealTime();
}

}
