#include "engine/render/DrawQueue.h"

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

namespace {

QueuedDrawable Ranked(const QueuedDrawable& entry) {
    const Drawable& drawable = *entry.Target;
    const Node& node = drawable.GetNode();
    const float depth = node.WorldTransform().Origin.z;
    return {.Target = entry.Target,
            .Rank = (static_cast<std::int64_t>(drawable.SortingLayer) << 32) + drawable.SortingOrder,
            .Depth = std::isnan(depth) ? 0 : depth,
            .Sequence = entry.Sequence,
            .Layer = node.GetLayer(),
            .IsSprite = entry.IsSprite};
}

bool IsSprite(const Drawable& drawable) {
    return dynamic_cast<const SpriteRenderer*>(&drawable) != nullptr;
}

// A crowd's members lie wherever they were made, and ranking one after another would wait on each one's misses in turn:
// its drawable, then its node, then the node's parent. Asked for together, a level at a time, they overlap.
void ForeseeRanks(std::span<const QueuedDrawable> members) {
    for (const QueuedDrawable& member : members) {
        __builtin_prefetch(member.Target);
        __builtin_prefetch(&member.Target->SortingLayer);
    }
    for (const QueuedDrawable& member : members)
        if (const Node* node = member.Target->NodeOrNull())
            node->PrefetchWorld();
    for (const QueuedDrawable& member : members)
        if (const Node* node = member.Target->NodeOrNull())
            node->PrefetchParentWorld();
}

constexpr auto DrawnBefore = [](const QueuedDrawable& a, const QueuedDrawable& b) {
    return a.Grouped != b.Grouped ? b.Grouped
           : a.Rank != b.Rank     ? a.Rank < b.Rank
           : a.Depth != b.Depth   ? a.Depth > b.Depth
                                  : a.Sequence < b.Sequence;
};

SpriteMask* UsableMask(SpriteMask* mask) {
    return mask && mask->Sprite && mask->IsLive() ? mask : nullptr;
}

SpriteMask* MaskOf(const Drawable& drawable) {
    if (drawable.Mask)
        return UsableMask(drawable.Mask.Get());
    for (Node* node = &drawable.GetNode(); node; node = node->Parent()) {
        if (SpriteMask* mask = UsableMask(node->Get<SpriteMask>()))
            return mask;
        for (Node* child : node->Children())
            if (SpriteMask* mask = UsableMask(child->Get<SpriteMask>()))
                return mask;
    }
    return nullptr;
}

} // namespace

void DrawQueue::Add(Drawable& drawable) {
    if (drawable._slot != Drawable::NotQueued)
        return;
    // A run that never draws never sorts.
    if (_gaps > 256 + _queue.size() / 2)
        Sort();
    drawable._slot = static_cast<std::uint32_t>(_queue.size());
    _queue.push_back({.Target = &drawable, .Sequence = _sequence++, .IsSprite = IsSprite(drawable)});
    ++_queueVersion;
}

void DrawQueue::Remove(Drawable& drawable) {
    if (drawable._slot == Drawable::NotQueued)
        return;
    _queue[std::exchange(drawable._slot, Drawable::NotQueued)].Target = nullptr;
    ++_gaps;
    ++_queueVersion;
}

// Grouped drawables are neither ranked nor touched here, so that a crowd of groups costs little more than the groups.
void DrawQueue::Sort() {
    const auto renumber = [&](std::size_t from, std::size_t to) {
        for (std::size_t slot = from; slot < to; ++slot)
            _queue[slot].Target->_slot = static_cast<std::uint32_t>(slot);
    };
    const bool hadGaps = std::exchange(_gaps, 0) > 0;
    if (hadGaps) {
        std::erase_if(_queue, [](const QueuedDrawable& entry) { return !entry.Target; });
        renumber(0, _queue.size());
    }
    const World* world = FindService<World>();
    const std::uint64_t hierarchy = world ? world->HierarchyVersion() : _gatheredHierarchy + 1;
    const bool regrouped = hierarchy != _gatheredHierarchy || _queueVersion != _gatheredQueue;
    if (regrouped) {
        Regroup();
        _gatheredHierarchy = hierarchy;
        _gatheredQueue = _queueVersion;
    }

    for (QueuedDrawable& entry : _queue)
        if (!entry.Grouped)
            entry = Ranked(entry);
    auto grouped = std::ranges::find_if(_queue, &QueuedDrawable::Grouped);
    const bool placed = std::ranges::all_of(grouped, _queue.end(), &QueuedDrawable::Grouped);
    if (!placed || !std::ranges::is_sorted(_queue.begin(), grouped, DrawnBefore)) {
        std::ranges::sort(_queue, DrawnBefore);
        // Unless the groups changed, the grouped ones keep their ranks, and so their places.
        renumber(0, placed ? grouped - _queue.begin() : _queue.size());
        grouped = std::ranges::find_if(_queue, &QueuedDrawable::Grouped);
    }
    _ungrouped = static_cast<std::size_t>(grouped - _queue.begin());

    ++_sorts;
}

// A group's members are ranked when it is first drawn in a frame, not in Sort, so that a frame visits a crowd of groups
// once rather than twice. Nothing that a group draws can change its members' order.
void DrawQueue::DrawGroup(SortingGroup& group, DrawList& list) {
    if (std::exchange(group._rankedIn, _sorts) != _sorts) {
        ForeseeRanks(group._members);
        for (QueuedDrawable& member : group._members)
            member = Ranked(member);
        if (!std::ranges::is_sorted(group._members, DrawnBefore))
            std::ranges::sort(group._members, DrawnBefore);
    }
    DrawEach(group._members, list);
}

void DrawQueue::Regroup() {
    for (QueuedDrawable& entry : _queue)
        entry.Grouped = false;
    for (SortingGroup* group : _groups) {
        group->_members.clear();
        group->_rankedIn = 0;
        Gather(*group, group->GetNode());
    }
}

void DrawQueue::Gather(SortingGroup& group, Node& node) {
    const auto take = [&](Drawable& member) {
        _queue[member._slot].Grouped = true;
        group._members.push_back(
            {.Target = &member, .Sequence = group._members.size(), .IsSprite = _queue[member._slot].IsSprite});
    };
    const auto isQueued = [](const Drawable* drawable) { return drawable && drawable->_slot != Drawable::NotQueued; };

    if (SortingGroup* inner = node.Get<SortingGroup>(); isQueued(inner) && &node != &group.GetNode()) {
        take(*inner);
        return;
    }
    for (Component* component : node.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component);
        if (isQueued(drawable) && !dynamic_cast<SortingGroup*>(drawable))
            take(*drawable);
    }
    for (Node* child : node.Children())
        if (child->IsActiveInHierarchy())
            Gather(group, *child);
}

void DrawQueue::Draw(LayerMask layers, DrawList& list) {
    _layers = layers;
    DrawEach(std::span(_queue).first(_ungrouped), list);
}

void DrawQueue::DrawEach(std::span<const QueuedDrawable> drawables, DrawList& list) {
    for (const QueuedDrawable& entry : drawables) {
        Drawable* drawable = entry.Target;
        if (!drawable || entry.Grouped || !_layers.Contains(entry.Layer))
            continue;
        const SpriteMask* mask = drawable->Masking == MaskMode::None ? nullptr : MaskOf(*drawable);
        if (mask)
            list.PushMask(*mask->Sprite, mask->GetNode().WorldTransform(), mask->Sprite->Bounds(),
                          drawable->Masking == MaskMode::Outside);
        const bool drawn = Guarded([&] {
            if (entry.IsSprite)
                static_cast<SpriteRenderer*>(drawable)->Draw(list);
            else
                drawable->Draw(list);
        });
        if (!drawn)
            list.DropClipsAndMasks();
        if (mask)
            list.PopMask();
    }
}

} // namespace Engine
