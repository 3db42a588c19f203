#pragma once

#include "engine/core/Asset.h"

#include <string>

namespace Engine {

// A file's bytes, as they are.
class TextAsset final : public Asset {
public:
    ENGINE_OBJECT(TextAsset);

    std::string Text;
};

} // namespace Engine
