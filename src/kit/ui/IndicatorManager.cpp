/*
 * Keeps a list of touch disablers with expiry times and shows one indicator popup while the list
 * has entries. Adding shows the popup at once. Removing only shortens the list; the periodic pass
 * started by OnFrame drops expired entries, then hides the popup or refreshes its look.
 */
#include "kit/ui/IndicatorManager.h"

#include "engine/core/Describe.h"
#include "kit/ui/UIIndicator.h"
#include "kit/ui/UIManager.h"

using namespace Engine;
using Mox::UI::eUILayer;
using Mox::UI::UIManager;

ENGINE_DESCRIBE(IndicatorManager, Engine::Component) {}

std::string_view IndicatorOption::ToString() const {
    if (ShowIcon)
        return IsClean ? "" : "Default";
    return IsClean ? "Clean" : "Dim";
}

IndicatorManager::Settings& IndicatorManager::GetSettings() {
    static Settings settings;
    return settings;
}

float IndicatorManager::CurrentTime() {
    return static_cast<float>(Time::Now());
}

TouchDisablerPtr IndicatorManager::Add(IndicatorOption option, std::string caller) {
    return Add(option, GetSettings().ExpireTime(), std::move(caller));
}

TouchDisablerPtr IndicatorManager::Add(IndicatorOption option, float expireTimeSec, std::string caller) {
    // With no disabler given, the manager itself is passed as one.
    return Add(Instance(), option, expireTimeSec, std::move(caller));
}

TouchDisablerPtr IndicatorManager::Add(Ref<ITouchDisabler> disabler, IndicatorOption option, float expireTimeSec,
                                       std::string caller) {
    // Without a manager the caller gets null, which Remove accepts and ignores.
    const auto manager = Instance();
    return manager ? manager->AddTouchDisabler(disabler, option, expireTimeSec, std::move(caller)) : nullptr;
}

void IndicatorManager::Remove(const TouchDisablerPtr& disabler) {
    if (disabler && Runtime::IsRunning() && IsValidInstance())
        Instance()->RemoveTouchDisabler(disabler);
}

TouchDisablerPtr IndicatorManager::AddTouchDisabler(Ref<ITouchDisabler> disabler, IndicatorOption option,
                                                    float expireTimeSec, std::string caller) {
    // Expiry is stored as a point in time: 5 seconds added at 100 expires at 105.
    auto added = std::make_shared<TouchDisabler>(disabler, std::move(caller), CurrentTime() + expireTimeSec);
    added->Option = option;
    DisablerList.push_back(added);
    Log::Info("AddTouchDisabler : {}, {}, ExpireTime({})", added->Caller, option.ToString(), added->ExpireTime);
    // Must follow the push, since the popup's look is worked out from the list.
    ShowIndicator();
    return added;
}

// Matches by pointer, so only the handle returned by Add removes its entry. A second removal finds
// nothing and returns false.
bool IndicatorManager::RemoveTouchDisabler(const TouchDisablerPtr& td) {
    return std::erase(DisablerList, td) > 0;
}

void IndicatorManager::OnFrame() {
    // Limits the pass to one per interval, so an expired entry or an emptied list may keep the
    // popup up a little longer.
    if (CurrentTime() - _lastUpdateTime <= UpdateInterval)
        return;
    _lastUpdateTime = CurrentTime();
    UpdateTouchDisabler();
}

void IndicatorManager::UpdateTouchDisabler() {
    // Walks backwards so that erasing is harmless to the walk. Erasing the second of three returns
    // the position of the third, and the next decrement lands on the first.
    for (auto entry = DisablerList.end(); entry != DisablerList.begin();) {
        const TouchDisabler& disabler = **--entry;
        if (disabler.IsValid(CurrentTime()))
            continue;
        if (!disabler.Caller.empty())
            Log::Info("[IndicatorManager] {} is expired on {}", disabler.Caller, disabler.ExpireTime);
        entry = DisablerList.erase(entry);
    }
    if (DisablerList.empty())
        HideIndicator();
    else
        ShowIndicator();
}

// The earliest Default or Dim entry decides; Clean applies only when there is none. Clean, Dim,
// Default in that order gives Dim.
IndicatorOption IndicatorManager::GetOption() const {
    for (const TouchDisablerPtr& disabler : DisablerList) {
        if (disabler->Option == IndicatorOption::Default || disabler->Option == IndicatorOption::Dim)
            return disabler->Option;
    }
    return IndicatorOption::Clean;
}

void IndicatorManager::ShowIndicator() {
    const Ostrel::AssetKey key = GetSettings().IndicatorKey();
    if (key.RuntimeKey().empty())
        return;
    const auto ui = UIManager::Instance();
    if (!ui)
        return;

    // Looks for a popup already on the layer before adding one, so repeated calls do not stack
    // them. If adding yields null, the next pass tries again while entries remain.
    _indicatorPopup = ui->GetUIBase<UIIndicator>(eUILayer::SYSTEM);
    if (!_indicatorPopup)
        _indicatorPopup = ui->Add<UIIndicator>(key, eUILayer::SYSTEM, {}, Ostrel::AssetLifeScope::Game);
    const IndicatorOption option = GetOption();
    if (_indicatorPopup)
        _indicatorPopup->Init(option.ShowIcon, option.IsClean);
}

void IndicatorManager::HideIndicator() {
    // The member is cleared before Remove runs, so a repeated call finds null and does nothing.
    if (const auto indicator = std::exchange(_indicatorPopup, nullptr))
        indicator->Remove();
}
