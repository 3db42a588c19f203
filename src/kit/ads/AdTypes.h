#pragma once

#include "kit/ads/ResultCode.h"

#include <boost/describe/enum.hpp>

#include <functional>
#include <string>

namespace Mox::ADS {

BOOST_DEFINE_ENUM_CLASS(AdFormatType, RewardedVideo, Interstitial, Banner)

enum class BannerAdPosition { Top = 1, Bottom = 2 };

// It may be called inside the request that it answers.
using AdsResultCallBack =
    std::function<void(ResultCode code, const std::string& errorCode, const std::string& errorMessage)>;

}
