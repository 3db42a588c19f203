#pragma once

#include "engine/core/Asset.h"
#include "engine/platform/Speaker.h"

namespace Engine {

// An effect or a piece of music, still encoded: the speaker decodes it when it first plays.
class Sound final : public Asset {
public:
    ENGINE_OBJECT(Sound);

    EncodedSound Encoded;
};

} // namespace Engine
