#pragma once

#include "pack/Tables.h"
#include "pack/WorkCache.h"

namespace Pack {

// Turns each source file into the assets that bundles hold. A file that fails is reported and left out.
Stage StageSources(std::span<const SourceFile> files, WorkCache& cache, KeyIndex& index, Problems& problems);

// From addresses.json, if the sources have one.
std::vector<Engine::AddressRule> ReadAddressRules(std::span<const SourceFile> files, Problems& problems);

} // namespace Pack
