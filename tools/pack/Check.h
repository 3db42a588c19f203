#pragma once

#include "pack/Tables.h"

namespace Pack {

// Loads every asset as the game would, follows every reference, and notes in each asset the bundles that it needs.
// The first `shippedCount` assets may not refer to the others.
void Check(Stage& stage, std::size_t shippedCount, std::span<const Engine::AddressRule> rules, const KeyIndex& index,
           Problems& problems);

} // namespace Pack
