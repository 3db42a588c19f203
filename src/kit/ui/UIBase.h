#pragma once

#include "engine/ui/UiComponent.h"
#include "kit/ui/UILayer.h"

#include <any>
#include <map>
#include <optional>
#include <string>

namespace Mox::UI {

using UIParams = std::map<std::string, std::any, std::less<>>;

// Where AddWithOpenData puts its record.
inline constexpr char OpenDataKey[] = "OpenData";

// A screen or popup, on the root of its template. UIManager opens, closes and pools it, so one instance is entered and
// exited many times.
class UIBase : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIBase);

    virtual bool IsPopup() const { return false; }
    virtual bool IsBackButton() const { return false; }
    virtual bool IgnoreTransparentBack() const { return false; }

    // Before it is on its stack.
    virtual void OnEnter() = 0;
    virtual void OnUpdate(float /*deltaTime*/) {}
    // Before it leaves its stack.
    virtual void OnExit() = 0;
    // Another UI has closed and this one is on top.
    virtual void OnRemoveCallback() {}
    virtual void OnRefresh() {}
    virtual bool OnBackButton() { return false; }
    virtual void Remove();
    // Refuses the second tap of a double tap whose first closed a popup over this UI.
    bool TakesPress(const Engine::UiEvent& press) const override;

    Engine::CanvasGroup& CG();
    // Points each described link field named "_x" at the first fitting component on a node named "_x".
    void AutoLink();

    // The default of T unless the key holds exactly a T.
    template <class T>
    T GetParam(std::string_view name) const {
        const T* value = FindParam<T>(name);
        return value ? *value : T{};
    }

    std::string key;
    // An opening that passes none leaves those of the previous one.
    UIParams Params;
    eUILayer Layer = eUILayer::BASE;

protected:
    template <class T>
    const T* FindParam(std::string_view name) const {
        const auto found = Params.find(name);
        return found == Params.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    // The frame in which the press that the UI is hearing right now came down, if it is hearing one.
    static std::optional<std::int64_t> TapBeingHeard();

    // Noted when a close begins that a tap asked for, as a popup's close animation begins.
    std::optional<std::int64_t> _closingTap;

private:
    friend class UIManager;

    // The taps that closed a popup over it: from the one that asked, to the last let go before the popup went.
    struct ClosingTaps {
        std::int64_t FirstPressFrame = 0;
        std::int64_t LastReleaseFrame = 0;
    };

    Engine::Ref<Engine::CanvasGroup> _CG;
    bool _exiting = false;
    std::optional<ClosingTaps> _uncoveredBy;
    // Tells one opening of a pooled instance from the next.
    std::uint64_t _opening = 0;
};

}
