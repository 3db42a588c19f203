#pragma once

#include "engine/core/Math.h"

#include <boost/describe/enum.hpp>

namespace Game::inline Common {

BOOST_DEFINE_ENUM_CLASS(MonsterColorType, None, Blue, Green, Red, Yellow)

// The letter of a colour in skin and effect names.
BOOST_DEFINE_ENUM_CLASS(ColorSkinEnum, None, R, G, B, Y)

namespace MonsterColorTypeHelper {

Engine::Color ToUIColor(MonsterColorType color);
ColorSkinEnum ToSkinEnum(MonsterColorType color);

}

}
