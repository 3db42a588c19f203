/*
 * Finds the face that can draw a character, first in the font's own file and then, depth first, in
 * its fall-backs. Files and fall-backs are opened on first need and kept in mutable members, so
 * const calls change state.
 */
#include "engine/text/Font.h"

#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/text/FontFace.h"

ENGINE_DESCRIBE(Engine::Font, Engine::Asset) {
    ENGINE_FIELDS(File, Fallbacks);
}

namespace Engine {

bool Font::Has(char32_t character) const {
    return FaceFor(character) != nullptr;
}

FontFace* Font::Face() const {
    // Marked as opened before the attempt, so a broken file is logged once and not tried again.
    if (File && !std::exchange(_opened, true)) {
        try {
            _face = std::make_shared<FontFace>(File);
        } catch (const std::runtime_error& error) {
            Log::Error("The font \"{}\" cannot be opened: {}", Address(), error.what());
        }
    }
    return _face.get();
}

FontFace* Font::FaceFor(char32_t character) const {
    if (FontFace* face = Face(); face && face->GlyphOf(character))
        return face;
    // If A and B name each other, A asks B, B asks A, and A answers null here instead of recursing
    // forever.
    if (std::exchange(_searching, true))
        return nullptr;
    FontFace* found = nullptr;
    for (const std::shared_ptr<Font>& fallback : LoadedFallbacks()) {
        found = fallback ? fallback->FaceFor(character) : nullptr;
        if (found)
            break;
    }
    _searching = false;
    return found;
}

const std::vector<std::shared_ptr<Font>>& Font::LoadedFallbacks() const {
    if (!_fallbacks) {
        _fallbacks.emplace();
        // An invalid reference leaves a null entry, which FaceFor skips.
        for (const AssetRef& fallback : Fallbacks)
            _fallbacks->push_back(fallback.IsValid() ? Content::Get().Load<Font>(fallback.Key) : nullptr);
    }
    return *_fallbacks;
}

} // namespace Engine
