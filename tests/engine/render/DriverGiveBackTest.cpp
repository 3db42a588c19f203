#include "engine/render/DriverGiveBack.h"

#include <gtest/gtest.h>

using namespace Engine;

// Each step is taken only for the driver on which it was measured to pay.
TEST(DriverGiveBack, StepsAreTakenForTheDriverTheyWereMeasuredOn) {
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Mali-G78", false},
        {"softpipe", false},
        {"", false},
    };
    for (const auto& [renderer, holds] : cases)
        EXPECT_EQ(DriverGiveBack::ForRenderer(renderer).HoldFrameAfterSceneSwitch, holds) << renderer;
}
