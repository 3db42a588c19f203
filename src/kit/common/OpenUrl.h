#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>

// Opens links, at most one within each delay of scaled time. Until SetDelay has been called it opens none.
class OpenUrl final : public Engine::Component {
public:
    static void SetDelay(float delaySec);
    static bool IsDelayWaiting();

    static bool CanOpen(std::string_view url);
    // True for any link that can be opened, also when the delay refused it.
    static bool Open(std::string_view url);
    // True when it went to the system, which may yet fail to open it.
    static bool OpenWithTimer(std::string_view url);
    // Outside the delay, for a page that the player must see.
    static Engine::Task<> OpenWithoutDelay(std::string url);
    // Told of each link that the system did not open, so that the player can be told where to go.
    static void SetOnFailure(std::function<void(const std::string& url)> onFailure);

private:
    void StartWaitForDelay();
    Engine::Routine WaitForDelay();

    static inline Engine::Ref<OpenUrl> _openUrl;
    static inline std::function<void(const std::string&)> _onFailure;
    float _delaySec = 0;
    bool _isWaiting = false;
};
