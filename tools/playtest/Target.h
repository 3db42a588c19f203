#pragma once

#include <string_view>

namespace Engine {
class Node;
}

namespace Playtest {

// The first active node whose name, component class or bound click handler is the word; null when there is none.
// "A/B" looks for B under A, and "B#2" takes the second match.
Engine::Node* FindTarget(std::string_view target);

} // namespace Playtest
