#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Layer.h"

#include <span>

namespace Engine {

// The enabled drawables. They stay sorted between frames, so a frame in which no order changed sorts nothing, and the
// groups keep their members until the hierarchy or the set of drawables changes.
class DrawQueue {
public:
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);

    // Once a frame, before Draw, which draws what this saw.
    void Sort();
    void Draw(LayerMask layers, DrawList& list);

private:
    friend class SortingGroup;

    void Regroup();
    void Gather(SortingGroup& group, Node& node);
    void DrawGroup(SortingGroup& group, DrawList& list);
    void DrawEach(std::span<const QueuedDrawable> drawables, DrawList& list);
    template <class BeforeEach>
    void DrawEach(std::span<const QueuedDrawable> drawables, DrawList& list, BeforeEach&& beforeEach);

    // A removed one leaves a gap until the next sort.
    std::vector<QueuedDrawable> _queue;
    // Those before the grouped ones, after the last sort.
    std::size_t _ungrouped = 0;
    std::size_t _gaps = 0;
    std::vector<SortingGroup*> _groups;
    // The places of the groups among the ungrouped entries, in drawing order, after the last sort.
    std::vector<std::size_t> _groupSlots;
    std::uint64_t _sequence = 0;
    // Counts the sorts, so that each group ranks its members once after each.
    std::uint64_t _sorts = 1;
    // What the groups' members were gathered from: the hierarchy's version and the queue's own.
    std::uint64_t _gatheredHierarchy = 0;
    std::uint64_t _gatheredQueue = 0;
    std::uint64_t _queueVersion = 1;
    LayerMask _layers;
};

} // namespace Engine
