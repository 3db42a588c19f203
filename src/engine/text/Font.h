#pragma once

#include "engine/core/Asset.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class FontFace;
class TextAsset;

class Font final : public Asset {
public:
    ENGINE_OBJECT(Font);

    // Whether this font or one of its fall-backs can draw the character.
    bool Has(char32_t character) const;

    // Opened on first use. Null, with a logged error, when the file is not a font.
    FontFace* Face() const;
    // The first face, of this font and then its fall-backs, that has the character; null when none does.
    FontFace* FaceFor(char32_t character) const;

    std::shared_ptr<TextAsset> File;
    // Loaded when a character first needs them: their files are large, and most texts never reach them.
    std::vector<AssetRef> Fallbacks;

private:
    const std::vector<std::shared_ptr<Font>>& LoadedFallbacks() const;

    mutable std::shared_ptr<FontFace> _face;
    mutable bool _opened = false;
    mutable std::optional<std::vector<std::shared_ptr<Font>>> _fallbacks;
    // Breaks a ring of fall-backs.
    mutable bool _searching = false;
};

} // namespace Engine
