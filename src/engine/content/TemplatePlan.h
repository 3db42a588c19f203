#pragma once

#include "engine/content/AssetLoader.h"

#include <map>
#include <vector>

namespace Engine {

// A template with its nested instances unfolded and its names looked up, so that a copy only has values to read.
struct TemplatePlan {
    struct Value {
        const Field* Target;
        const Json* Written;
        // How many nodes up lies the root of the file that wrote it, where its node paths start.
        int Depth;
        // It comes from a nested template, which has checked it.
        bool Inherited = false;
    };

    struct Part {
        // As the file has it: the type's name, and "#2" behind it for a second one on the same node.
        std::string Key;
        const Type* ComponentType;
        // An override comes after the value that it overrides.
        std::vector<Value> Values;
        // Never attached, and made only for the root, to be asked what it is.
        std::shared_ptr<const Object> Sample;
    };

    struct Branch {
        std::string Name;
        std::vector<Value> Values;
        std::vector<Part> Parts;
        std::vector<Branch> Children;
    };

    // Reports and skips what it can, and throws when the text is no tree of nodes at all.
    explicit TemplatePlan(const AssetSource& source);

    Json Document;
    Branch Root;
    // Nested templates too, whose documents the inherited values point into.
    std::multimap<std::string, std::shared_ptr<Asset>> Assets;
};

} // namespace Engine
