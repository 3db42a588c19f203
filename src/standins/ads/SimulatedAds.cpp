/*
 * Answers the mediation SDK's calls with events, and shows overlay templates as the ads. Starting
 * and loading wait 0.1 s of unscaled time, then succeed or fail by whether the network is
 * reachable at that moment. Full-screen ads read `Ending` from the shared SDK object whenever they
 * need it, so a change also reaches ads that were created before. Each showing of a full-screen ad
 * uses up one load, while a banner keeps its strip until it is hidden.
 */
#include "standins/ads/SimulatedAds.h"

#include "engine/async/Wait.h"
#include "engine/ui/UiRect.h"
#include "standins/ads/SimulatedAdCard.h"

namespace Standins {

using namespace Engine;
using namespace Mox::ADS;

namespace {

constexpr float AnswerSeconds = 0.1f;
constexpr float CanvasUnitsPerPixel = 2.24f;

SdkError NoNetwork() {
    return {1, "There is no network"};
}

class FullScreen final : public Object, public ISdkFullScreenAd {
public:
    FullScreen(const SimulatedAds& sdk, bool rewards) : _sdk(sdk), _rewards(rewards) {}

    void Load() override { AnswerLoad().Forget(); }
    bool IsReady() const override { return _loaded && _sdk.Ending != AdEnding::Capped; }
    bool IsPlacementCapped(const std::string&) const override { return _sdk.Ending == AdEnding::Capped; }
    void Show(const std::string& /*placementName*/) override { Play().Forget(); }

private:
    Task<> AnswerLoad() {
        co_await Delay(AnswerSeconds, TimeBase::Unscaled);
        if (IsNetworkReachable()) {
            _loaded = true;
            Loaded.Emit();
        } else {
            LoadFailed.Emit(NoNetwork());
        }
    }

    Task<> Play() {
        // The exchange comes first, so every attempt uses up the load, even one that is set to
        // fail. A second Show without a new Load ends in DisplayFailed.
        const bool playable = std::exchange(_loaded, false) && _sdk.Ending != AdEnding::Fail;
        Node* node = playable ? ShowOverlay("templates/standins/SimulatedAdCard") : nullptr;
        auto* card = node ? node->Get<SimulatedAdCard>() : nullptr;
        if (!card) {
            co_await NextFrame();
            DisplayFailed.Emit({2, "The ad could not be shown"});
            co_return;
        }

        Displayed.Emit();
        const bool watched = co_await card->Play(_rewards, _sdk.Ending);
        // The reward goes out before Closed, so whoever acts on Closed already knows whether there
        // was one.
        if (watched && _rewards)
            Rewarded.Emit();
        Closed.Emit();
    }

    // Held by reference, so the SDK must outlive the ads it creates.
    const SimulatedAds& _sdk;
    bool _rewards;
    bool _loaded = false;
};

class Banner final : public Object, public ISdkBannerAd {
public:
    explicit Banner(SdkBannerOptions options) : _options(std::move(options)) {}
    ~Banner() override { Hide(); }

    void Load() override {
        _showsOnLoad = _options.DisplayOnLoad;
        AnswerLoad().Forget();
    }

    void Show() override {
        ShowStrip();
        AnswerShow().Forget();
    }

    void Hide() override {
        // Also calls off a load under way: if Hide comes within the 0.1 s, Loaded is still emitted
        // but no strip appears.
        _showsOnLoad = false;
        if (const Ref<Node> strip = std::exchange(_strip, nullptr))
            strip->Destroy();
    }

private:
    Task<> AnswerLoad() {
        co_await Delay(AnswerSeconds, TimeBase::Unscaled);
        if (!IsNetworkReachable()) {
            LoadFailed.Emit(NoNetwork());
            co_return;
        }
        if (_showsOnLoad)
            ShowStrip();
        Loaded.Emit();
    }

    Task<> AnswerShow() {
        co_await NextFrame();
        Displayed.Emit();
    }

    void ShowStrip() {
        // Show after a load that displayed the banner by itself must not put a second strip over
        // the first.
        if (_strip)
            return;
        _strip = ShowOverlay("templates/standins/SimulatedBanner");
        if (Node* strip = _strip ? _strip->FindPath("SafeArea/Strip") : nullptr) {
            UiRect& rect = UiRect::Of(*strip);
            rect.SetAnchor(_options.Position == BannerAdPosition::Top ? Anchor::StretchTop : Anchor::StretchBottom);
            // A banner 50 pixels high gets a strip of 50 * 2.24 = 112 canvas units.
            rect.SetLength(1, _options.Size.y * CanvasUnitsPerPixel);
        }
    }

    SdkBannerOptions _options;
    Ref<Node> _strip;
    bool _showsOnLoad = false;
};

}

void SimulatedAds::Initialize(const std::string& /*appKey*/, const std::string& /*userId*/) {
    AnswerInitialization().Forget();
}

Task<> SimulatedAds::AnswerInitialization() {
    co_await Delay(AnswerSeconds, TimeBase::Unscaled);
    if (IsNetworkReachable())
        InitSucceeded.Emit();
    else
        InitFailed.Emit(NoNetwork());
}

std::shared_ptr<ISdkFullScreenAd> SimulatedAds::CreateRewardedAd(const std::string& /*adUnitId*/) {
    return std::make_shared<FullScreen>(*this, true);
}

std::shared_ptr<ISdkFullScreenAd> SimulatedAds::CreateInterstitialAd(const std::string& /*adUnitId*/) {
    return std::make_shared<FullScreen>(*this, false);
}

std::shared_ptr<ISdkBannerAd> SimulatedAds::CreateBannerAd(const SdkBannerOptions& options) {
    return std::make_shared<Banner>(options);
}

SimulatedAds& InstallSimulatedAds() {
    const auto ads = std::make_shared<SimulatedAds>();
    // Both registrations share one object, so setting `Ending` on the returned reference changes
    // what users of the interface get.
    Provide<IMediationSdk>(ads);
    return Provide(ads);
}

}
