#pragma once

#include "engine/scene/Component.h"

#include <string_view>

// Opens links, at most one within each delay of scaled time. Until SetDelay has been called it opens none.
class OpenUrl final : public Engine::Component {
public:
    static void SetDelay(float delaySec);
    static bool IsDelayWaiting();

    static bool CanOpen(std::string_view url);
    // True for any link that can be opened, also when the delay refused it.
    static bool Open(std::string_view url);
    // True when it was opened.
    static bool OpenWithTimer(std::string_view url);

private:
    void StartWaitForDelay();
    Engine::Routine WaitForDelay();

    static inline Engine::Ref<OpenUrl> _openUrl;
    float _delaySec = 0;
    bool _isWaiting = false;
};
