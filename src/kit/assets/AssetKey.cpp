#include "kit/assets/AssetKey.h"

#include <set>

namespace Ostrel {

AssetKey::AssetKey(std::string_view text) {
    // Each text is kept once, for good: a game has only so many.
    static auto& texts = *new std::set<std::string, std::less<>>();
    const auto found = texts.find(text);
    _text = &*(found != texts.end() ? found : texts.emplace(text).first);
}

} // namespace Ostrel
