#pragma once

#include "engine/render/AppendBuffer.h"
#include "engine/render/DrawState.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

// Gathers triangles into as few draw calls as the picture allows. New geometry joins an earlier batch that can take
// its state when it overlaps nothing drawn since. Plain pictures and text read up to ImagesPerBatch textures in one
// batch, so labels over buttons over a backdrop are one draw call; geometry with effects keeps its own cheap shader,
// and batches with others of the same state.
class Batcher {
public:
    class Batch {
    public:
        std::span<const std::uint32_t> Indices() const { return _indices.View(); }
        // The textures that vertices choose among by their Slot; a batch with effects has its state's alone.
        std::span<const Texture* const> Images() const { return {_images.data(), _imageCount}; }

        // For plain geometry: no image, ImageSlots and DistanceField once there is text.
        DrawState State;

    private:
        friend class Batcher;

        bool Accepts(const DrawState& state) const {
            if (!(State.Features & ShaderFeature::ImageSlots))
                return State == state;
            return state.IsPlain() && (_imageCount < ImagesPerBatch || SlotOf(state.Image) >= 0);
        }
        // The Slot for vertices of this state, or -1 when the batch cannot take them.
        int Take(const DrawState& state) {
            if (!(State.Features & ShaderFeature::ImageSlots))
                return State == state ? 0 : -1;
            if (!state.IsPlain())
                return -1;
            int slot = SlotOf(state.Image);
            if (slot < 0) {
                if (_imageCount == ImagesPerBatch)
                    return -1;
                slot = static_cast<int>(_imageCount);
                _images[_imageCount++] = state.Image;
            }
            State.Features |= state.Features;
            return state.Features & ShaderFeature::DistanceField ? slot + DistanceFieldSlot : slot;
        }
        int SlotOf(const Texture* image) const {
            for (std::size_t i = 0; i < _imageCount; ++i)
                if (_images[i] == image)
                    return static_cast<int>(i);
            return -1;
        }

        AppendBuffer<std::uint32_t> _indices;
        std::array<const Texture*, ImagesPerBatch> _images{};
        std::size_t _imageCount = 0;
        // The cells of a grid over the view that the first `_marked` indices touch, one word a row.
        std::array<std::uint64_t, 128> _cells{};
        std::size_t _marked = 0;
    };

    void Reset(glm::vec2 viewMin, glm::vec2 viewMax);
    // The index of these effects, for a DrawState.
    int Intern(const Effects& effects);

    // `min` and `max` bound the geometry.
    void AddQuad(const DrawState& state, const Quad& quad, glm::vec2 min, glm::vec2 max) {
        if (!_continues || state != _runState)
            Place(state, min, max);
        std::uint32_t* index = _run->_indices.Append(6);
        const auto first = static_cast<std::uint32_t>(_vertices.Size());
        for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0})
            *index++ = first + corner;
        Vertex* vertices = _vertices.Append(4);
        for (int i = 0; i < 4; ++i) {
            vertices[i] = quad[i];
            vertices[i].Slot = _runSlot;
        }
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

    // Chooses the batch and slot for geometry of this state.
    void Place(const DrawState& state, glm::vec2 min, glm::vec2 max);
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
    // Where the last quad went. Runs of one state are most of a frame, and go on in the last batch unasked.
    Batch* _run = nullptr;
    std::uint8_t _runSlot = 0;
    DrawState _runState;
    bool _continues = false;
};

} // namespace Engine
