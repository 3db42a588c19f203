/*
 * Runs the ad's countdown frame by frame on unscaled time. The close button and the back key both
 * only set a flag, which the loop sees on its next check, so the card is always dismissed from
 * here.
 */
#include "standins/ads/SimulatedAdCard.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <cmath>

ENGINE_DESCRIBE(Standins::SimulatedAdCard, Standins::ModalOverlay) {
    ENGINE_FIELDS(Seconds, CountdownText, Progress, RewardPending, RewardEarned);
    ENGINE_METHODS(OnClickCloseAd);
}

namespace Standins {

Engine::Task<bool> SimulatedAdCard::Play(bool rewards, AdEnding ending) {
    const bool manual = ending == AdEnding::Manual;
    const float length = ending == AdEnding::Watch ? UnattendedSeconds : Seconds;
    // With the default 5 seconds, Watch shortens the countdown itself to 0.5, so it runs out;
    // Close keeps the length of 5 but leaves after 0.5, so `watched` is false.
    const float stayAtMost = manual ? length : UnattendedSeconds;
    RewardPending->SetActive(rewards);

    float played = 0;
    while (played < stayAtMost && !_closeRequested) {
        CountdownText->SetText(std::to_string(static_cast<int>(std::ceil(length - played))));
        Progress->SetValue(played / length);
        co_await Engine::NextFrame();
        played += Engine::Time::UnscaledDelta();
    }

    const bool watched = played >= length;
    if (watched && rewards && manual) {
        Progress->SetValue(1);
        CountdownText->GetNode().SetActive(false);
        RewardPending->SetActive(false);
        RewardEarned->SetActive(true);
        co_await Engine::WaitUntil([this] { return _closeRequested; });
    }
    Dismiss();
    co_return watched;
}

}
