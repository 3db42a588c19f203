#pragma once

#include <string_view>

// Marks for described fields, which the content check follows. They hold for each element of a list too.
//
//     type.Mark("TitleKey", Engine::TextKey{});
//     type.Mark("WaveIndices", Engine::RowOf{"WaveDataTable"});
//     type.Mark("EnemyIndices", Engine::RowOf{"EnemyDataTable", R"(\[(\d+):)"});
//     type.Mark("Code", Engine::AddressPart{"settings/game/BattleUnit/"});
//
// An empty text refers to nothing and passes. A pattern finds several references in one text: each is the first group
// of a match.
namespace Engine {

// A key of content/texts.
struct TextKey {};

// A key of a table. The number 0 passes too.
struct RowOf {
    std::string_view Table;
    std::string_view Pattern;
};

// The end of an asset's address.
struct AddressPart {
    std::string_view Prefix;
    std::string_view Pattern;
};

} // namespace Engine
