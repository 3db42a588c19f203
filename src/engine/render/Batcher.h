#pragma once

#include "engine/render/AppendBuffer.h"
#include "engine/render/DrawState.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

// Gathers triangles into as few draw calls as the picture allows. New geometry joins an earlier batch of the same
// state when it overlaps nothing drawn since, so buttons and their labels make two batches however many there are,
// and every batch keeps its own cheap shader.
class Batcher {
public:
    class Batch {
    public:
        std::span<const std::uint32_t> Indices() const { return _indices.View(); }

        DrawState State;

    private:
        friend class Batcher;

        AppendBuffer<std::uint32_t> _indices;
        // The cells of a grid over the view that the first `_marked` indices touch, one word a row.
        std::array<std::uint64_t, 128> _cells{};
        std::size_t _marked = 0;
    };

    void Reset(glm::vec2 viewMin, glm::vec2 viewMax);
    // The index of these effects, for a DrawState.
    int Intern(const Effects& effects);

    // `min` and `max` bound the geometry. The caller writes the quad's four vertices.
    Vertex* AddQuad(const DrawState& state, glm::vec2 min, glm::vec2 max) {
        const bool continues = _count > 0 && _batches[_count - 1].State == state;
        std::uint32_t* index = (continues ? _batches[_count - 1] : Choose(state, min, max))._indices.Append(6);
        const auto first = static_cast<std::uint32_t>(_vertices.Size());
        for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0})
            *index++ = first + corner;
        return _vertices.Append(4);
    }
    void Add(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
             glm::vec2 min, glm::vec2 max);

    std::span<const Batch> All() const { return {_batches.data(), _count}; }
    std::span<const Vertex> Vertices() const { return _vertices.View(); }
    const Effects& EffectsAt(int index) const { return _effects[index]; }

private:
    struct Cells {
        std::uint64_t Columns;
        int FirstRow;
        int LastRow;
    };

    Batch& Choose(const DrawState& state, glm::vec2 min, glm::vec2 max);
    bool Touches(Batch& batch, const Cells& cells) const;
    Cells CellsOf(glm::vec2 min, glm::vec2 max) const;

    // Those beyond `_count` are kept for their buffers.
    std::vector<Batch> _batches;
    std::size_t _count = 0;
    AppendBuffer<Vertex> _vertices;
    std::vector<Effects> _effects;
    glm::vec2 _origin{};
    glm::vec2 _cellsPerUnit{};
};

} // namespace Engine
