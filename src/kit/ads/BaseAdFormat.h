#pragma once

#include "kit/ads/MediationSdk.h"

#include <any>

namespace Mox::ADS {

// Turns the events of one SDK ad into answers. A load and a show each have a callback of their own, which is called
// once, so that neither can take the other's answer.
class BaseAdFormat : public Engine::Object {
public:
    // Once for each object.
    virtual void Initialize(std::any param, AdsResultCallBack callback);
    virtual bool IsInitialized() const = 0;
    virtual bool IsAdReady() const = 0;
    virtual bool IsCapped(const std::string& placementName) const = 0;
    bool IsLoading() const { return _isLoading; }

    // A load that is still waiting fails.
    void Load(AdsResultCallBack callback);
    // Fails while another show is waiting.
    void Show(const std::string& placementName, AdsResultCallBack callback);
    void Hide() { HideInternal(); }
    // Whatever is waiting fails.
    void Destroy();

protected:
    virtual void LoadInternal() = 0;
    virtual void ShowInternal(const std::string& placementName) = 0;
    virtual void HideInternal() {}
    virtual void DestroyInternal() = 0;

    template <class T>
    T GetParam() const {
        const T* param = std::any_cast<T>(&_param);
        return param ? *param : T{};
    }

    // Empties the slot and calls what it held, which may destroy this format.
    static void Report(AdsResultCallBack& slot, ResultCode code, const std::string& errorCode = {},
                       const std::string& errorMessage = {});
    static void Report(AdsResultCallBack& slot, const SdkError& error);
    void ListenToLoads(ISdkAd& ad);

    AdsResultCallBack _loadCallback;
    AdsResultCallBack _showCallback;
    bool _isInitialize = false;
    bool _isLoading = false;

private:
    std::any _param;
};

}
