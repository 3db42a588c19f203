#pragma once

namespace Mox::ADS {

// Players see the number in error messages.
enum class ResultCode {
    Success = 0,
    Failed = 1,
    NotSupported = 2,
    NotInitialized = 3,
    AlreadyInitialized = 4,
    PlacementCapped = 5,
};

}
