#pragma once

#include "engine/content/PackedArt.h"
#include "pack/Sources.h"

#include <optional>

namespace Pack {

// One SVG and what its root element declares. Failures throw.
struct Picture {
    explicit Picture(const SourceFile& file);

    Engine::PackedImage Rasterise() const;

    SourceFile File;
    std::string Svg;
    std::string Hash;
    // Its place on a page is filled in by the atlas.
    Engine::PackedSprite Sprite;
    // X, Y, width and height of the texels that are not clear, from its top left; none when all are.
    std::optional<glm::ivec4> Visible;
    bool Repeats = false;
    // Has no outline to blur, so it may be read from a level a little coarser than the screen asks.
    bool Soft = false;
    bool HasOwnPage = false;
    // The first-level folder of art/ whose pages and bundle it joins; empty for its own.
    std::string Atlas;
    // Further atlases that each hold a copy of it, for art drawn among theirs that would otherwise change pages.
    std::vector<std::string> Copies;
};

} // namespace Pack
