#include "engine/platform/MemoryMeasures.h"

#include <gtest/gtest.h>

using namespace Engine;

// Each measure is taken only for the driver on which it was measured to pay.
TEST(MemoryMeasures, AreTakenForTheDriverTheyWereMeasuredOn) {
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Mali-G78", false},
        {"softpipe", false},
        {"", false},
    };
    for (const auto& [renderer, holds] : cases)
        EXPECT_EQ(MemoryMeasures::ForRenderer(renderer).HoldFrameAfterSceneSwitch, holds) << renderer;
}
