/*
 * Keeps one waiting callback for a load and one for a show, and answers them through Report, which
 * empties the slot it calls. Subclasses do the work in LoadInternal, ShowInternal and
 * DestroyInternal, and ListenToLoads turns the SDK's load events into answers. The slots are
 * shared with the subclasses, which report the end of a show themselves.
 */
#include "kit/ads/BaseAdFormat.h"

#include <utility>

namespace Mox::ADS {

void BaseAdFormat::Initialize(std::any param, AdsResultCallBack /*callback*/) {
    _param = std::move(param);
    _isInitialize = false;
    _isLoading = false;
}

void BaseAdFormat::Load(AdsResultCallBack callback) {
    if (!IsInitialized()) {
        Report(callback, ResultCode::NotInitialized);
        return;
    }
    // The new callback takes the slot before LoadInternal, which may answer at once. The older one
    // is told Failed only after that.
    AdsResultCallBack displaced = std::exchange(_loadCallback, std::move(callback));
    _isLoading = true;
    LoadInternal();
    Report(displaced, ResultCode::Failed, "", "A later load took its place");
}

void BaseAdFormat::Show(const std::string& placementName, AdsResultCallBack callback) {
    if (!IsInitialized()) {
        Report(callback, ResultCode::NotInitialized);
    } else if (_showCallback) {
        Report(callback, ResultCode::Failed, "", "An ad is being shown");
    } else {
        _showCallback = std::move(callback);
        ShowInternal(placementName);
    }
}

void BaseAdFormat::Destroy() {
    _isInitialize = false;
    _isLoading = false;
    DestroyInternal();
    // Both slots are emptied before either callback runs.
    for (AdsResultCallBack waiting : {std::exchange(_loadCallback, {}), std::exchange(_showCallback, {})})
        Report(waiting, ResultCode::Failed, "", "The ad was destroyed");
}

void BaseAdFormat::Report(AdsResultCallBack& slot, ResultCode code, const std::string& errorCode,
                          const std::string& errorMessage) {
    // Emptied before the call, since the callback may start a new request that fills the same
    // slot.
    if (const AdsResultCallBack callback = std::exchange(slot, {}))
        callback(code, errorCode, errorMessage);
}

void BaseAdFormat::Report(AdsResultCallBack& slot, const SdkError& error) {
    Report(slot, ResultCode::Failed, std::to_string(error.Code), error.Message);
}

void BaseAdFormat::ListenToLoads(ISdkAd& ad) {
    ad.Loaded.Connect(*this, [this] {
        _isLoading = false;
        _isInitialize = true;
        Report(_loadCallback, ResultCode::Success);
    });
    ad.LoadFailed.Connect(*this, [this](const SdkError& error) {
        // A failed load leaves _isInitialize alone, so an ad that has loaded once stays
        // initialised.
        _isLoading = false;
        Report(_loadCallback, error);
    });
}

}
