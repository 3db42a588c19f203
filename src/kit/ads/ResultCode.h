#pragma once

namespace Mox::ADS {

enum class ResultCode { Success, Failed, NotSupported, NotInitialized, AlreadyInitialized, PlacementCapped };

}
