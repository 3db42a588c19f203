/*
 * Gives each layer name an index in one shared table of 32 slots, filled from the front as names
 * are first used. JSON carries names, since an index depends on the order in which they were met.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Describe.h"
#include "engine/core/Json.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names{"Default"};
    return names;
}

bool ReadLayer(Layer& layer, const Json& json, JsonReader& reader) {
    std::string name;
    reader.Read(name, json);
    layer = Layer(name);
    return true;
}

void WriteLayer(const Layer& layer, Json& json) {
    json = layer.Name();
}

bool ReadMask(LayerMask& mask, const Json& json, JsonReader& reader) {
    if (!json.is_array())
        return false;
    std::vector<Layer> layers;
    reader.Read(layers, json);
    // A new mask has every bit set, so it is cleared before the names are added; an empty list
    // then matches no layer. Indices 0 and 2 give 1 | 4 = 5.
    mask.Bits = 0;
    for (const Layer layer : layers)
        mask.Bits |= layer.Bit();
    return true;
}

}

Layer::Layer(std::string_view name) {
    if (name.empty())
        return;
    auto& names = LayerNames();
    // Slots are never freed, so the first empty one proves that the name is not further on.
    const auto slot =
        std::ranges::find_if(names, [&](const std::string& known) { return known == name || known.empty(); });
    if (slot == names.end())
        throw std::length_error("There is no room for the layer " + std::string(name));
    *slot = name;
    _index = static_cast<std::uint8_t>(slot - names.begin());
}

std::string_view Layer::Name() const {
    return LayerNames()[_index];
}

ENGINE_DESCRIBE(Engine::Layer) {
    type.ReadsJson<ReadLayer>();
    type.WritesJson<WriteLayer>();
}

ENGINE_DESCRIBE(Engine::LayerMask) {
    ENGINE_FIELDS(Bits);
    type.ReadsJson<ReadMask>();
}

}
