#pragma once

#include <string>
#include <string_view>

// Reads and writes the player's progress as JSON, for a developer's console. The only key is "userdata"; an option
// names one field, and an empty one all of them. Both are taken in any letter case.
namespace DebugCheat {

// False for an unknown key or option.
bool GetData(std::string_view key, std::string_view option, std::string& data);
// Also false for text that does not parse. A field that the text leaves out counts as zero. Items are added, not set.
bool SetData(std::string_view key, std::string_view option, std::string_view data);

void ReloadAllTable();

}
