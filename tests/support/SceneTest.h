#pragma once

#include "engine/content/Template.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Testing {

// For components that are set up as templates would. A logged error fails the test unless the test takes it.
class SceneTest : public EngineTest {
protected:
    void TearDown() override { EXPECT_THAT(_log.Errors, testing::IsEmpty()); }

    static Engine::Node& Make(std::string_view json, Engine::Node* parent = nullptr) {
        return Engine::Template::FromJson(json)->Instantiate(parent);
    }
    std::vector<std::string> TakeErrors() { return std::exchange(_log.Errors, {}); }

private:
    LogCapture _log;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 2e-3 && std::abs(arg.y - y) < 2e-3;
}

}
