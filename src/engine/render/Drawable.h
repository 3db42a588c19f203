#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Engine {

class DrawList;
class SpriteMask;

// Back to front.
enum class SortingLayer { Background, Default, Foreground, Effects, UI };
BOOST_DESCRIBE_ENUM(SortingLayer, Background, Default, Foreground, Effects, UI)

enum class MaskMode { None, Inside, Outside };
BOOST_DESCRIBE_ENUM(MaskMode, None, Inside, Outside)

// The base of everything that cameras draw. While it is enabled, each camera whose mask has its node's layer calls
// Draw: by sorting layer, then sorting order, then greater world z first, then in the order of enabling.
// A class that overrides OnEnable or OnDisable calls these too.
class Drawable : public Component {
public:
    ENGINE_OBJECT(Drawable);

    // An unknown name is logged and changes nothing.
    void SetSortingLayer(std::string_view name);
    // For a loop over many drawables: asks for what Draw reads, without waiting for it. Step 0 comes once the
    // drawable's first line is in, and asks for its own lines; step 1 comes once those are in, and asks for what they
    // point to.
    virtual void Foresee(int step) const;

    // MakeObject puts a component 24 bytes into a block that begins a cache line, so that its own lines begin at 40,
    // 104 and 168. What a frame reads of a drawable lies on the line from its node pointer on, and the mask, which only
    // masking reads, comes last, so that what a sprite renderer is drawn from ends on the next line.
    Engine::SortingLayer SortingLayer = Engine::SortingLayer::Default;
    int SortingOrder = 0;
    MaskMode Masking = MaskMode::None;

private:
    friend class DrawQueue;

    static constexpr std::uint32_t NotQueued = -1;

    // In what would be padding before the material.
    std::uint32_t _slot = NotQueued;

public:
    // Null draws plainly.
    std::shared_ptr<Engine::Material> Material;
    PropertyBlock Properties;
    // When empty, the nearest mask on an ancestor or on a child of one. With none at all, nothing is cut away.
    Ref<SpriteMask> Mask;

protected:
    // Only emits geometry: it must not enable, disable or destroy anything.
    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// A drawable with its place in the order.
struct QueuedDrawable {
    Drawable* Target = nullptr;
    // The sorting layer and order in one number.
    std::int64_t Rank = 0;
    float Depth = 0;
    std::uint64_t Sequence = 0;
    // In the queue: a group draws it. Such entries keep to the end of the queue, where nothing sorts them.
    bool Grouped = false;
    // Its node's, when it was ranked, so that a camera passes over what it does not see without reading it.
    Engine::Layer Layer;
    // A sprite renderer, which is drawn without a look at its virtual table: most drawables are sprites, and the table
    // lies on a line that nothing else reads in a frame.
    bool IsSprite = false;
    // A sorting group, whose members the queue asks for ahead of its turn.
    bool IsGroup = false;
};

// Draws everything under its node as one thing, at the group's own place in the order. Inside, equals are drawn in
// hierarchy order.
class SortingGroup final : public Drawable {
public:
    ENGINE_OBJECT(SortingGroup);

private:
    friend class DrawQueue;

    void Draw(DrawList& list) override;
    void OnEnable() override;
    void OnDisable() override;

    // In drawing order, once ranked after the last sort.
    std::vector<QueuedDrawable> _members;
    std::uint64_t _rankedIn = 0;
    // Asked for ahead of its turn in the queue, after that sort.
    std::uint64_t _foreseenIn = 0;
};

} // namespace Engine
