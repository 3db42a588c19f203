/*
 * Hands out the id that the engine's platform service reports.
 */
#pragma once

#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"

namespace DeviceHelper {

inline std::string GetDeviceId() {
    return Engine::Service<Engine::Platform>().GetDevice().Id();
}

}
