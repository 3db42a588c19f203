#pragma once

#include "engine/render/AppendBuffer.h"
#include "engine/render/DrawState.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

// What else plain geometry may share a batch with, where drawing order would otherwise split the batch.
enum class Mixing : std::uint8_t {
    None,
    // A plain picture whose vertices have no edge.
    Art,
    // Plain text whose vertices all have an edge.
    Text,
};

// Gathers triangles into as few draw calls as the picture allows. New geometry joins the earliest batch of the same
// state that it can pass under, overlapping nothing drawn since, so buttons and their labels make two batches however
// many there are, and a row of tiles whose parts take turns over each other makes one batch for each turn,
// and every batch keeps its own cheap shader. Where small text and small art take turns over each other, as an icon
// and its amount do, they share a mixed batch that reads one picture page and one glyph field.
class Batcher {
public:
    class Batch {
    public:
        std::span<const std::uint32_t> Indices() const { return _indices.View(); }

        DrawState State;

    private:
        friend class Batcher;

        AppendBuffer<std::uint32_t> _indices;
        // The cells of a grid over the view that the first `_marked` indices touch, one word a row. Only the rows from
        // `_firstMarkedRow` to `_lastMarkedRow` may be other than zero, so that a batch that is started again clears
        // only those.
        std::array<std::uint64_t, 128> _cells{};
        std::size_t _marked = 0;
        int _firstMarkedRow = 0;
        int _lastMarkedRow = -1;
        // Something in it is large or may not mix, so it keeps its plain state.
        bool _staysPlain = false;
        // An earlier batch within reach had its state when it began, so what comes next may join that one instead.
        bool _hasEarlierTwin = false;
        // What its geometry covers, overlaps counted.
        float _area = 0;
    };

    void Reset(glm::vec2 viewMin, glm::vec2 viewMax);
    // The batches so far take nothing more, so that they end where the geometry added so far ends.
    void Close() { _closed = _count; }
    // The index of these effects, for a DrawState.
    int Intern(const Effects& effects);

    // `min` and `max` bound the geometry. The caller writes the quad's four vertices. Always inline, as is Append:
    // most of a frame is plain sprites, which come through here one by one.
    [[gnu::always_inline]] Vertex* AddQuad(const DrawState& state, glm::vec2 min, glm::vec2 max, Mixing mixing) {
        Batch* batch = _count > _closed ? &_batches[_count - 1] : nullptr;
        if (batch && batch->State == state && !batch->_hasEarlierTwin)
            Note(*batch, mixing, min, max);
        else
            batch = &Choose(state, min, max, mixing);
        std::uint32_t* index = batch->_indices.Append(6);
        const auto first = static_cast<std::uint32_t>(_vertices.Size());
        for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0})
            *index++ = first + corner;
        return _vertices.Append(4);
    }
    void Add(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
             glm::vec2 min, glm::vec2 max, Mixing mixing);

    // Whether geometry of this extent is small enough for a mixed batch.
    bool IsSmall(glm::vec2 min, glm::vec2 max) const {
        const glm::vec2 size = max - min;
        return size.x * size.y <= _mostMixedArea;
    }

    std::span<const Batch> All() const { return {_batches.data(), _count}; }
    std::span<const Vertex> Vertices() const { return _vertices.View(); }
    const Effects& EffectsAt(int index) const { return _effects[index]; }

private:
    // How far back geometry looks for a batch to join.
    static constexpr std::size_t Reach = 24;

    struct Cells {
        std::uint64_t Columns;
        int FirstRow;
        int LastRow;
    };

    bool Mixes(Mixing mixing, glm::vec2 min, glm::vec2 max) const {
        return mixing != Mixing::None && IsSmall(min, max);
    }
    void Note(Batch& batch, Mixing mixing, glm::vec2 min, glm::vec2 max) const {
        const glm::vec2 size = max - min;
        batch._area += size.x * size.y;
        batch._staysPlain = batch._staysPlain || !Mixes(mixing, min, max);
    }
    Batch& Choose(const DrawState& state, glm::vec2 min, glm::vec2 max, Mixing mixing);
    // The earliest batch within reach that takes this geometry and that nothing drawn since lies under.
    Batch* Find(glm::vec2 min, glm::vec2 max, const auto& takes);
    std::size_t InReach() const { return std::min(_count - _closed, Reach); }
    bool Touches(Batch& batch, const Cells& cells) const;
    Cells CellsOf(glm::vec2 min, glm::vec2 max) const;

    // Those beyond `_count` are kept for their buffers.
    std::vector<Batch> _batches;
    std::size_t _count = 0;
    std::size_t _closed = 0;
    AppendBuffer<Vertex> _vertices;
    std::vector<Effects> _effects;
    glm::vec2 _origin{};
    glm::vec2 _cellsPerUnit{};
    float _mostMixedArea = 0;
};

} // namespace Engine
