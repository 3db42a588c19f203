/*
 * Finds a node from a short path such as "A/B#2". FindTarget cuts the path at its slashes and
 * feeds the matches of each step to the next as scopes. FindStep searches the whole world each
 * time, keeps the nodes that Matches accepts beneath a scope, and applies the ordinal last.
 */
#include "playtest/Target.h"

#include "engine/scene/Binding.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Playtest {
namespace {

using namespace Engine;

bool IsOfClass(const Component& component, std::string_view name) {
    // Goes up through the base classes, so the name of a base finds components of derived classes
    // too.
    for (const Type* type = &component.GetType(); type; type = type->As<Shape::Record>()->Base)
        if (type->ShortName() == name)
            return true;
    return false;
}

bool HandlesClickWith(const Component& component, std::string_view handler) {
    bool found = false;
    for (const Field& field : component.GetType().Fields()) {
        if (!field.Name.ends_with("Click") || &field.ValueType() != &TypeOf<Binding>())
            continue;
        field.Visit(component.GetType().InstanceOf(component), [&](const void* binding) {
            // Every bound call is compared, and by the part after the last dot, so "Open" finds
            // "Shop.Open".
            for (const Binding::Call& call : static_cast<const Binding*>(binding)->Calls)
                found |= call.Method.substr(call.Method.rfind('.') + 1) == handler;
        });
    }
    return found;
}

bool Matches(const Node& node, std::string_view word) {
    return node.Name() == word || std::ranges::any_of(node.Components(), [&](const Component* component) {
               return IsOfClass(*component, word) || HandlesClickWith(*component, word);
           });
}

// The matches of one step, in hierarchy order. With scopes, only those that lie under one of them.
std::vector<Node*> FindStep(std::string_view step, const std::vector<Node*>* scopes) {
    const size_t mark = step.find('#');
    const std::string_view word = step.substr(0, mark);
    std::vector<Node*> matches;
    Service<World>().Search([&](Node& node) {
        // A scope does not lie under itself: "A/A" needs one A inside another.
        const auto isAbove = [&](const Node* scope) { return &node != scope && node.IsWithin(*scope); };
        if ((!scopes || std::ranges::any_of(*scopes, isAbove)) && Matches(node, word))
            matches.push_back(&node);
        // False keeps the search going, so that all matches are gathered for the ordinal.
        return false;
    });
    if (mark == std::string_view::npos)
        return matches;

    size_t ordinal = 0;
    // The number must reach the end of the step, so "Ok#2x" throws. "Ok#" and a number too large
    // for size_t leave the ordinal at 0 and throw as well.
    if (std::from_chars(step.data() + mark + 1, step.data() + step.size(), ordinal).ptr != step.data() + step.size() ||
        ordinal == 0)
        throw std::invalid_argument(fmt::format("'{}' needs a number from 1 after the #", step));
    // Counts across all scopes together: "A/B#2" is the second B under any A. An ordinal past the
    // last match gives an empty list, not an error.
    return ordinal <= matches.size() ? std::vector{matches[ordinal - 1]} : std::vector<Node*>{};
}

} // namespace

Node* FindTarget(std::string_view target) {
    size_t slash = target.find('/');
    // A null scope means the whole world. An empty list of scopes is different: it matches
    // nothing, so once a step fails the result is null.
    std::vector<Node*> matches = FindStep(target.substr(0, slash), nullptr);
    while (slash != std::string_view::npos) {
        target.remove_prefix(slash + 1);
        slash = target.find('/');
        matches = FindStep(target.substr(0, slash), &matches);
    }
    return matches.empty() ? nullptr : matches.front();
}

} // namespace Playtest
