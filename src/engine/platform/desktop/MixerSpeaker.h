#pragma once

#include "engine/platform/Speaker.h"

#include <memory>

namespace Engine {

// The system's sound device. Without one it says so and answers the silent speaker.
std::unique_ptr<Speaker> OpenSpeaker();

} // namespace Engine
