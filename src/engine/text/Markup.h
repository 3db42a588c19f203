#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct StyledCharacter {
    char32_t Code = 0;
    // Where it starts in the text, in bytes.
    std::size_t Offset = 0;
    // Its size as a multiple of the text's.
    float Scale = 1;
    bool Bold = false;
    bool Underlined = false;
    std::optional<Engine::Color> Color;
    int Link = -1;
};

struct StyledText {
    std::vector<StyledCharacter> Characters;
    std::vector<std::string> Links;
};

StyledText ReadPlainText(std::string_view text);
// A tag that is unknown or malformed stays in the text; a closing tag with nothing to close is dropped.
// `size` is what <size=N> is measured against.
StyledText ReadRichText(std::string_view text, float size);

} // namespace Engine
