/*
 * Keeps the logged-in user's index in a service shared by the run, and rebuilds or fills the
 * declared models in the order of their declaration.
 */
#include "kit/backend/VantelAccountBase.h"

#include "engine/async/Runtime.h"

namespace Ostrel {

namespace {

struct LoggedInUser {
    std::int64_t Idx = 0;
};

}

std::int64_t VantelAccountBase::UserIdx() {
    return Engine::Service<LoggedInUser>().Idx;
}

void VantelAccountBase::SetUserIdx(std::int64_t userIdx) {
    Engine::Service<LoggedInUser>().Idx = userIdx;
}

void VantelAccountBase::Install() {
    // The installers append to this list, so models left in it would be filled too.
    _jsonParsables.clear();
    for (const auto& install : _installers)
        install();
}

void VantelAccountBase::ParseFromJson(const JsonNode& node) {
    for (const auto& [key, model] : _jsonParsables) {
        if (const JsonNode& member = JsonHelper::GetValue(node, key); !member.is_null())
            model->ParseFromJson(member);
    }
}

}
