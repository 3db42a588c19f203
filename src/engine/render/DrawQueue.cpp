#include "engine/render/DrawQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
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
            .IsSprite = entry.IsSprite,
            .IsGroup = entry.IsGroup};
}

bool IsSprite(const Drawable& drawable) {
    return dynamic_cast<const SpriteRenderer*>(&drawable) != nullptr;
}

bool IsGroup(const Drawable& drawable) {
    return dynamic_cast<const SortingGroup*>(&drawable) != nullptr;
}

// A crowd's drawables lie wherever they were made, and ranking and drawing one after another would wait on each one's
// misses in turn: its drawable, then its node, then each node above. Asked for a step at a time, each step once the
// lines of the one before have come, the misses of many overlap. Step 1 asks for the drawable; 2 for its node's world
// and the drawable's own lines; 3 for what those point to; and each step from 3 on for the world a generation further
// up. Every step must follow the one before it.
constexpr int ForesightSteps = 7;

void Foresee(const QueuedDrawable& entry, int step) {
    const Drawable& drawable = *entry.Target;
    if (step == 1) {
        __builtin_prefetch(&drawable);
        __builtin_prefetch(&drawable.SortingLayer);
        return;
    }
    if (step <= 3)
        drawable.Foresee(step - 2);
    if (const Node* node = drawable.NodeOrNull())
        node->PrefetchAncestorWorld(step - 2);
}

// The same for a group's members, with step 0 for the list of them.
void ForeseeMembers(std::span<const QueuedDrawable> members, int step) {
    if (step == 0)
        return PrefetchAll(members);
    for (const QueuedDrawable& member : members)
        Foresee(member, step);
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
    _queue.push_back(
        {.Target = &drawable, .Sequence = _sequence++, .IsSprite = IsSprite(drawable), .IsGroup = IsGroup(drawable)});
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
    const bool reordered = !placed || !std::ranges::is_sorted(_queue.begin(), grouped, DrawnBefore);
    if (reordered) {
        std::ranges::sort(_queue, DrawnBefore);
        // Unless the groups changed, the grouped ones keep their ranks, and so their places.
        renumber(0, placed ? grouped - _queue.begin() : _queue.size());
        grouped = std::ranges::find_if(_queue, &QueuedDrawable::Grouped);
    }
    _ungrouped = static_cast<std::size_t>(grouped - _queue.begin());

    if (_groups.empty()) {
        _groupSlots.clear();
    } else if (reordered || regrouped || hadGaps) {
        _groupSlots.clear();
        for (std::size_t slot = 0; slot < _ungrouped; ++slot)
            if (_queue[slot].IsGroup)
                _groupSlots.push_back(slot);
    }

    ++_sorts;
}

// A group's members are ranked when it is first drawn in a frame, not in Sort, so that a frame visits a crowd of groups
// once rather than twice. Nothing that a group draws can change its members' order.
void DrawQueue::DrawGroup(SortingGroup& group, DrawList& list) {
    if (std::exchange(group._rankedIn, _sorts) != _sorts) {
        if (group._foreseenIn != _sorts)
            for (int step = 1; step < ForesightSteps; ++step)
                ForeseeMembers(group._members, step);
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
        const QueuedDrawable& queued = _queue[member._slot];
        group._members.push_back({.Target = &member,
                                  .Sequence = group._members.size(),
                                  .IsSprite = queued.IsSprite,
                                  .IsGroup = queued.IsGroup});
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

// The groups are foreseen a group at a time, each step for the one that many groups ahead, so that by its turn all of
// a group's lines are in.
void DrawQueue::Draw(LayerMask layers, DrawList& list) {
    _layers = layers;
    const std::span<const std::size_t> groups(_groupSlots);
    const auto foresee = [&](std::size_t slot, int step) {
        const QueuedDrawable& entry = _queue[slot];
        if (!entry.Target || !_layers.Contains(entry.Layer))
            return;
        auto& group = static_cast<SortingGroup&>(*entry.Target);
        group._foreseenIn = _sorts;
        ForeseeMembers(group._members, step);
    };
    std::ptrdiff_t nextGroup = -ForesightSteps;
    for (; nextGroup < 0; ++nextGroup)
        ForeseeAhead(groups, nextGroup, ForesightSteps, foresee);
    DrawEach(std::span(_queue).first(_ungrouped), list, [&](std::size_t slot) {
        if (nextGroup < std::ssize(groups) && groups[nextGroup] == slot)
            ForeseeAhead(groups, nextGroup++, ForesightSteps, foresee);
    });
}

void DrawQueue::DrawEach(std::span<const QueuedDrawable> drawables, DrawList& list) {
    DrawEach(drawables, list, [](std::size_t) {});
}

template <class BeforeEach>
void DrawQueue::DrawEach(std::span<const QueuedDrawable> drawables, DrawList& list, BeforeEach&& beforeEach) {
    for (std::size_t index = 0; index < drawables.size(); ++index) {
        beforeEach(index);
        const QueuedDrawable& entry = drawables[index];
        Drawable* drawable = entry.Target;
        if (!drawable || entry.Grouped || !_layers.Contains(entry.Layer))
            continue;
        if (const Node* awaited = list.AwaitedNode())
            for (const Node* node = &drawable->GetNode(); node; node = node->Parent())
                if (node == awaited)
                    list.Enter(*node);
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
