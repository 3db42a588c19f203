#include "engine/render/Batcher.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr glm::vec2 GridSize{64, 128};
// The most of the view that one piece of mixed geometry covers. Every pixel of a mixed batch may pay for reading two
// textures, so panels, backgrounds and bars keep their plain batches.
constexpr float MostMixedShare = 0.02f;

}

void Batcher::Reset(glm::vec2 viewMin, glm::vec2 viewMax) {
    _count = 0;
    _closed = 0;
    _vertices.Clear();
    _effects.clear();
    _origin = viewMin;
    _cellsPerUnit = GridSize / glm::max(viewMax - viewMin, 1e-6f);
    const glm::vec2 size = viewMax - viewMin;
    _mostMixedArea = MostMixedShare * size.x * size.y;
}

int Batcher::Intern(const Effects& effects) {
    for (int i = static_cast<int>(_effects.size()) - 1; i >= 0; --i)
        if (_effects[i] == effects)
            return i;
    _effects.push_back(effects);
    return static_cast<int>(_effects.size()) - 1;
}

void Batcher::Add(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                  glm::vec2 min, glm::vec2 max, Mixing mixing) {
    Batch& batch = Choose(state, min, max, mixing);
    const auto first = static_cast<std::uint32_t>(_vertices.Size());
    std::ranges::copy(vertices, _vertices.Append(vertices.size()));
    std::ranges::transform(indices, batch._indices.Append(indices.size()), [&](auto index) { return first + index; });
}

Batcher::Batch& Batcher::Choose(const DrawState& state, glm::vec2 min, glm::vec2 max, Mixing mixing) {
    const bool mixes = Mixes(mixing, min, max);
    const bool isText = mixing == Mixing::Text;
    Batch* batch = Find(min, max, [&](const Batch& candidate) { return candidate.State == state; });
    // Only where a plain batch would split does geometry go into a mixed one, which costs a software renderer more for
    // each pixel: into one that reads its texture, or else into a plain one of the other kind, which then mixes. Text
    // turns only a little art mixed, such as the icon before an amount: more art of that page may follow, and large
    // art could no longer join it.
    if (!batch && mixes) {
        const std::uint32_t otherKind = isText ? 0 : ShaderFeature::DistanceField;
        batch = Find(min, max, [&](const Batch& candidate) {
            const DrawState& taken = candidate.State;
            if (taken.Features == ShaderFeature::Mixed)
                return (isText ? taken.Field : taken.Image) == state.Image;
            return !candidate._staysPlain && taken.Features == otherKind && taken.Effects < 0 &&
                   (!isText || candidate._area <= _mostMixedArea);
        });
        if (batch && batch->State.Features != ShaderFeature::Mixed) {
            const Texture* other = batch->State.Image;
            batch->State = isText ? DrawState{other, ShaderFeature::Mixed, -1, state.Image}
                                  : DrawState{state.Image, ShaderFeature::Mixed, -1, other};
        }
    }
    if (batch) {
        Note(*batch, mixing, min, max);
        return *batch;
    }

    if (_count == _batches.size())
        _batches.emplace_back();
    batch = &_batches[_count++];
    batch->State = state;
    batch->_indices.Clear();
    std::fill(batch->_cells.begin() + batch->_firstMarkedRow, batch->_cells.begin() + batch->_lastMarkedRow + 1, 0);
    batch->_marked = 0;
    batch->_firstMarkedRow = 0;
    batch->_lastMarkedRow = -1;
    batch->_staysPlain = false;
    batch->_hasEarlierTwin = false;
    for (std::size_t back = 2; back <= InReach(); ++back)
        batch->_hasEarlierTwin = batch->_hasEarlierTwin || _batches[_count - back].State == state;
    batch->_area = 0;
    Note(*batch, mixing, min, max);
    return *batch;
}

// The earliest, so that the later batches that the geometry could also join stay free for what is drawn over it.
Batcher::Batch* Batcher::Find(glm::vec2 min, glm::vec2 max, const auto& takes) {
    const auto at = [&](std::size_t back) -> Batch& { return _batches[_count - back]; };
    std::size_t farthest = 0;
    for (std::size_t back = 1; back <= InReach(); ++back)
        if (takes(at(back)))
            farthest = back;
    if (farthest == 0)
        return nullptr;
    const Cells cells = CellsOf(min, max);
    Batch* found = nullptr;
    for (std::size_t back = 1; back <= farthest; ++back) {
        if (takes(at(back)))
            found = &at(back);
        // Whatever lies under it must stay drawn after the geometry, so no earlier batch can take it.
        if (back < farthest && Touches(at(back), cells))
            break;
    }
    return found;
}

// Cells are marked only here, so a batch that nothing tries to pass under never pays for them.
bool Batcher::Touches(Batch& batch, const Cells& cells) const {
    const auto corner = [&](int i) { return Vertices()[batch.Indices()[batch._marked + i]].Position; };
    for (; batch._marked < batch.Indices().size(); batch._marked += 3) {
        const glm::vec2 a = corner(0);
        const glm::vec2 b = corner(1);
        const glm::vec2 c = corner(2);
        const Cells covered = CellsOf(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
        for (int row = covered.FirstRow; row <= covered.LastRow; ++row)
            batch._cells[row] |= covered.Columns;
        if (batch._firstMarkedRow > batch._lastMarkedRow) {
            batch._firstMarkedRow = covered.FirstRow;
            batch._lastMarkedRow = covered.LastRow;
        } else {
            batch._firstMarkedRow = std::min(batch._firstMarkedRow, covered.FirstRow);
            batch._lastMarkedRow = std::max(batch._lastMarkedRow, covered.LastRow);
        }
    }
    for (int row = std::max(cells.FirstRow, batch._firstMarkedRow);
         row <= std::min(cells.LastRow, batch._lastMarkedRow); ++row)
        if (batch._cells[row] & cells.Columns)
            return true;
    return false;
}

Batcher::Cells Batcher::CellsOf(glm::vec2 min, glm::vec2 max) const {
    const auto cell = [&](glm::vec2 point, int axis) {
        const float at = (point[axis] - _origin[axis]) * _cellsPerUnit[axis];
        // In this order a NaN becomes 0.
        return static_cast<int>(std::min(std::max(0.f, at), GridSize[axis] - 1));
    };
    constexpr std::uint64_t All = ~std::uint64_t{0};
    return {(All << cell(min, 0)) & (All >> (63 - cell(max, 0))), cell(min, 1), cell(max, 1)};
}

} // namespace Engine
