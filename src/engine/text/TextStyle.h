#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"

#include <boost/describe/enum.hpp>
#include <glm/glm.hpp>

namespace Engine {

enum class TextAlignment { Left, Center, Right };
BOOST_DESCRIBE_ENUM(TextAlignment, Left, Center, Right)

enum class VerticalAlignment { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(VerticalAlignment, Top, Middle, Bottom)

// What decides where the characters go.
struct TextFormat {
    std::shared_ptr<Engine::Font> Font;
    // The height of an em, in the units of the box.
    float Size = 36;
    // Shrinks the text, down to MinSize, until it fits the box.
    bool AutoSize = false;
    float MinSize = 12;
    TextAlignment Alignment = TextAlignment::Center;
    Engine::VerticalAlignment VerticalAlignment = Engine::VerticalAlignment::Middle;
    bool Wrap = true;
    // Reads <size=N>, <size=N%>, <b>, <u>, <color=#rrggbb> and <link=id>. Turn it off for anything a player typed.
    bool RichText = true;
    bool Bold = false;
    float LineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

// How the characters are painted. Changing it needs no new layout. Lengths are in ems, so they follow the size.
struct TextLook {
    // Its alpha fades the outline, the shadow and <color> spans too.
    Engine::Color Color{1, 1, 1, 1};
    // At most 0.17; titles look right at about 0.11.
    float OutlineWidth = 0;
    Engine::Color OutlineColor{0.169f, 0.106f, 0.239f, 1};
    // A copy of the outlined shape behind it; none at zero. Titles look right at about (0, -0.06).
    glm::vec2 ShadowOffset{};
    Engine::Color ShadowColor{0.169f, 0.106f, 0.239f, 1};
};

} // namespace Engine
