/*
 * Converts a monster colour to its drawn colour, through the settings table, or to its skin
 * letter, through a fixed switch.
 */
#include "game/play/potion/MonsterColorType.h"

#include "game/play/settings/GameSettings.h"

namespace Game::inline Common {

Engine::Color MonsterColorTypeHelper::ToUIColor(MonsterColorType color) {
    return GameSettings::ToUIColor(color);
}

ColorSkinEnum MonsterColorTypeHelper::ToSkinEnum(MonsterColorType color) {
    switch (color) {
    case MonsterColorType::Blue:
        return ColorSkinEnum::B;
    case MonsterColorType::Green:
        return ColorSkinEnum::G;
    case MonsterColorType::Red:
        return ColorSkinEnum::R;
    case MonsterColorType::Yellow:
        return ColorSkinEnum::Y;
    default:
        // None lands here, and so would a new colour until it gets its own case.
        return ColorSkinEnum::None;
    }
}

}
