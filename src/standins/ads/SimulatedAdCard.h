#pragma once

#include "standins/Overlay.h"
#include "standins/ads/SimulatedAds.h"

namespace Engine {
class Label;
class Slider;
}

namespace Standins {

// A full-screen ad: a countdown, and a close button that works at any time.
class SimulatedAdCard final : public ModalOverlay {
public:
    ENGINE_OBJECT(SimulatedAdCard);

    // Ends when the card has closed, with whether the countdown ran out. One that rewards waits to be closed.
    Engine::Task<bool> Play(bool rewards, AdEnding ending);
    void OnClickCloseAd() { _closeRequested = true; }

    float Seconds = 5;
    Engine::Ref<Engine::Label> CountdownText;
    Engine::Ref<Engine::Slider> Progress;
    Engine::Ref<Engine::Node> RewardPending;
    Engine::Ref<Engine::Node> RewardEarned;

private:
    void OnBackKey() override { OnClickCloseAd(); }

    bool _closeRequested = false;
};

}
