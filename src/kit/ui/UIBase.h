#pragma once

#include "engine/ui/UiComponent.h"
#include "kit/ui/UILayer.h"

#include <any>
#include <map>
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

private:
    friend class UIManager;

    Engine::Ref<Engine::CanvasGroup> _CG;
    bool _exiting = false;
};

}
