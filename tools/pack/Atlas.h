#pragma once

#include "pack/Problems.h"
#include "pack/Sources.h"
#include "pack/WorkCache.h"

#include <span>

namespace Pack {

// Stages a sprite for each SVG, and their pages. Each first-level folder of art/ is one atlas and one bundle.
void StageArt(std::span<const SourceFile> files, WorkCache& cache, Stage& stage, Problems& problems);

} // namespace Pack
