#pragma once

#include "engine/core/Asset.h"

#include <string>
#include <string_view>

namespace Ostrel {

// A text, equal by content, or an asset reference, equal by identity. It is small and owns nothing that can dangle:
// pass it by value, to coroutines too. Main thread only.
class AssetKey {
public:
    AssetKey() : AssetKey("") {}
    AssetKey(std::string_view text);
    AssetKey(const char* text) : AssetKey(std::string_view(text)) {}
    AssetKey(const std::string& text) : AssetKey(std::string_view(text)) {}
    AssetKey(const Engine::AssetRef& reference) : AssetKey(reference.Key) { _identity = reference.Identity; }

    // What the catalog is asked for.
    const std::string& RuntimeKey() const { return *_text; }

    friend auto operator<=>(const AssetKey&, const AssetKey&) = default;

private:
    const std::string* _text;
    std::uint64_t _identity = 0;
};

} // namespace Ostrel
