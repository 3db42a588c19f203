/*
 * Describes a mesh's fields and checks that its triangles are whole, name existing vertices and
 * stay within the vertex limit.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Describe.h"

#include <algorithm>

ENGINE_DESCRIBE(Engine::Mesh, Engine::Asset) {
    ENGINE_FIELDS(Positions, Uvs, Colors, Triangles);
}

namespace Engine {

bool Mesh::IsValid() const {
    constexpr std::size_t MostVertices = 65536;
    const auto exists = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < Positions.size(); };
    // An empty mesh passes. Uvs and Colors are not looked at, so their lengths may differ from
    // that of Positions.
    return Positions.size() <= MostVertices && Triangles.size() % 3 == 0 && std::ranges::all_of(Triangles, exists);
}

} // namespace Engine
