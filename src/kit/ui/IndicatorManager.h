#pragma once

#include "kit/assets/AssetKey.h"
#include "kit/common/SingletonMono.h"

class UIIndicator;

struct IndicatorOption {
    // A spinner on a dimmed screen; nothing visible; the dimming alone.
    static const IndicatorOption Default;
    static const IndicatorOption Clean;
    static const IndicatorOption Dim;

    bool operator==(const IndicatorOption&) const = default;
    std::string_view ToString() const;

    bool ShowIcon = false;
    bool IsClean = false;
};

inline constexpr IndicatorOption IndicatorOption::Default{.ShowIcon = true};
inline constexpr IndicatorOption IndicatorOption::Clean{.IsClean = true};
inline constexpr IndicatorOption IndicatorOption::Dim{};

// Marks the owner of a registration. The owner's death ends nothing.
class ITouchDisabler {
protected:
    virtual ~ITouchDisabler() = default;
};

// One reason to keep the player's taps out.
class TouchDisabler {
public:
    TouchDisabler(Engine::Ref<ITouchDisabler> touchDisabler, std::string caller, float expireTime)
        : Caller(std::move(caller)), ExpireTime(expireTime), _referance(touchDisabler) {}

    void SetTarget(Engine::Ref<ITouchDisabler> touchDisabler) { _referance = touchDisabler; }
    bool IsValid(float time) const { return time < ExpireTime; }

    std::string Caller;
    IndicatorOption Option;
    // On the game clock.
    float ExpireTime;

private:
    Engine::Ref<ITouchDisabler> _referance;
};

using TouchDisablerPtr = std::shared_ptr<TouchDisabler>;

// Covers the screen with the busy indicator while any registration lasts. Each one expires, so a caller that forgets
// its own cannot lock the screen for good.
class IndicatorManager final : public Mox::Common::SingletonMono<IndicatorManager>, public ITouchDisabler {
public:
    ENGINE_OBJECT(IndicatorManager);

    static constexpr float UpdateInterval = 0.1f;
    static constexpr float DefaultExpireTime = 10.0f;

    // What the game tells the manager. Asked at each use, since both can change with a download.
    struct Settings {
        // With an empty key nothing is shown or blocked.
        Ostrel::AssetKey (*IndicatorKey)() = [] { return Ostrel::AssetKey(); };
        float (*ExpireTime)() = [] { return DefaultExpireTime; };
    };
    static Settings& GetSettings();

    // Null while quitting.
    static TouchDisablerPtr Add(IndicatorOption option, std::string caller);
    static TouchDisablerPtr Add(IndicatorOption option, float expireTimeSec, std::string caller);
    static TouchDisablerPtr Add(Engine::Ref<ITouchDisabler> disabler, IndicatorOption option, float expireTimeSec,
                                std::string caller);
    // The indicator goes at the next check that finds no registration.
    static void Remove(const TouchDisablerPtr& disabler);

    TouchDisablerPtr AddTouchDisabler(Engine::Ref<ITouchDisabler> disabler, IndicatorOption option, float expireTimeSec,
                                      std::string caller);
    bool RemoveTouchDisabler(const TouchDisablerPtr& td);
    void UpdateTouchDisabler();
    static float CurrentTime();

private:
    void OnFrame() override;

    IndicatorOption GetOption() const;
    void ShowIndicator();
    void HideIndicator();

    std::vector<TouchDisablerPtr> DisablerList;
    Engine::Ref<UIIndicator> _indicatorPopup;
    float _lastUpdateTime = 0.0f;
};

// A registration for the length of a scope.
class [[nodiscard]] IndicatorBlock {
public:
    explicit IndicatorBlock(std::string caller) : IndicatorBlock(IndicatorOption::Default, std::move(caller)) {}
    IndicatorBlock(float expireTime, std::string caller)
        : IndicatorBlock(IndicatorOption::Default, expireTime, std::move(caller)) {}
    IndicatorBlock(IndicatorOption option, std::string caller)
        : _td(IndicatorManager::Add(option, std::move(caller))) {}
    IndicatorBlock(IndicatorOption option, float expireTime, std::string caller)
        : _td(IndicatorManager::Add(option, expireTime, std::move(caller))) {}
    IndicatorBlock(IndicatorBlock&&) = default;
    ~IndicatorBlock() { Dispose(); }

    void Dispose() { IndicatorManager::Remove(_td); }

private:
    TouchDisablerPtr _td;
};
