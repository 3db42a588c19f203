#pragma once

#include <string_view>

namespace Game {

// The keys of the play's settings assets; {0} is the asset's name.
struct AssetPathSO {
    static constexpr std::string_view Settings = "Assets/ResAddressables/3.GameScene/SO/{0}.asset";
    static constexpr std::string_view Enemy = "Assets/ResAddressables/3.GameScene/SO/BattleUnit/{0}.asset";
    static constexpr std::string_view Monster = "Assets/ResAddressables/3.GameScene/SO/VoppyMonster/{0}.asset";
    static constexpr std::string_view Tutorial = "Assets/ResAddressables/3.GameScene/SO/Tutorial/{0}.asset";
};

} // namespace Game
