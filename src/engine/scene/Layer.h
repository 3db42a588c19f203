#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <string_view>

namespace Engine {

// Decides which cameras see a node. A layer exists as soon as something names it; there is room for 32.
class Layer {
public:
    ENGINE_RECORD(Layer);

    // The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    std::uint32_t Bit() const { return 1U << _index; }
    friend bool operator==(Layer, Layer) = default;

private:
    std::uint8_t _index = 0;
};

// In content, a list of layer names.
struct LayerMask {
    ENGINE_RECORD(LayerMask);

    std::uint32_t Bits = ~0U;

    bool Contains(Layer layer) const { return (Bits & layer.Bit()) != 0; }
};

}
