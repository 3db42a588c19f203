/*
 * Sizes and places rectangles one axis at a time. Changing a rule through Invalidate, or enabling
 * or disabling it, tells UiSystem that the node's layout is due; the work itself happens in Fit
 * and Arrange. Fit takes a length from content on the same node. In a group's Arrange, Items
 * gathers the children, AlignedStart finds where they begin and Put writes the result. Items
 * refills one buffer per group, so a span from it lasts until the next call.
 */
#include "engine/ui/Layout.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

// A disabled LayoutItem counts as none, so its node is then neither ignored nor flexible.
const LayoutItem* SettingsOf(const Node& node) {
    const auto* settings = node.Get<LayoutItem>();
    return settings && settings->IsEnabled() ? settings : nullptr;
}

float FlexibilityOf(const UiRect& item) {
    const LayoutItem* settings = SettingsOf(item.GetNode());
    return settings ? std::max(settings->Flexible, 0.0f) : 0.0f;
}

// Put overwrites an item's size, so a flexible item measured by it would keep its last share and
// never shrink. A positive flexibility also proves that the settings exist, so the pointer needs
// no check.
float BaseLength(const UiRect& item, int axis) {
    return FlexibilityOf(item) > 0.0f ? SettingsOf(item.GetNode())->MinLength : item.Size()[axis];
}

}

// A field that a tween or a template can change: the layout is then due.
#define LAYOUT_FIELD(Name)                                                                                             \
    type.Property<[](const auto& rule) { return rule.Name; },                                                          \
                  [](auto& rule, auto value) {                                                                         \
                      rule.Name = value;                                                                               \
                      rule.Invalidate();                                                                               \
                  }>(#Name)

ENGINE_DESCRIBE(Engine::LayoutRule, UiComponent) {}

ENGINE_DESCRIBE(Engine::LayoutItem, LayoutRule) {
    LAYOUT_FIELD(Ignored);
    LAYOUT_FIELD(Flexible);
    LAYOUT_FIELD(MinLength);
}

ENGINE_DESCRIBE(Engine::SizeFitter, LayoutRule) {
    ENGINE_FIELDS(Width, Height, Min, Max);
}

ENGINE_DESCRIBE(Engine::AspectFitter, LayoutRule) {
    LAYOUT_FIELD(Ratio);
    ENGINE_FIELDS(Cover);
}

ENGINE_DESCRIBE(Engine::LayoutGroup, LayoutRule) {
    LAYOUT_FIELD(Padding);
    ENGINE_FIELDS(Alignment);
}

ENGINE_DESCRIBE(Engine::LineLayout, LayoutGroup) {
    LAYOUT_FIELD(Spacing);
    ENGINE_FIELDS(Stretch);
}

ENGINE_DESCRIBE(Engine::HorizontalLayout, LineLayout) {}

ENGINE_DESCRIBE(Engine::VerticalLayout, LineLayout) {}

ENGINE_DESCRIBE(Engine::GridLayout, LayoutGroup) {
    LAYOUT_FIELD(CellSize);
    LAYOUT_FIELD(Spacing);
    ENGINE_FIELDS(Columns, Rows);
}

#undef LAYOUT_FIELD

// A rule that is not live reports nothing; OnEnable does so once it is.
void LayoutRule::Invalidate() {
    if (IsLive())
        Service<UiSystem>().InvalidateLayout(GetNode());
}

void LayoutRule::OnEnable() {
    Invalidate();
}

// Goes to the service directly, because Invalidate would stay silent if the rule no longer counts
// as live here.
void LayoutRule::OnDisable() {
    Service<UiSystem>().InvalidateLayout(GetNode());
}

void SizeFitter::Fit(int axis) {
    if (!(axis == 0 ? Width : Height))
        return;
    // A group's backing image has no say.
    ILayoutContent* content = GetNode().Get<LayoutGroup>();
    if (!content)
        content = GetNode().Get<ILayoutContent>();
    // Max is applied last and wins a conflict: content of 80, Min 100 and Max 90 give 90. Without
    // content the length starts from Min.
    const float length = std::max(content ? content->ContentLength(axis) : 0.0f, Min[axis]);
    GetRect().SetLength(axis, Max[axis] > 0.0f ? std::min(length, Max[axis]) : length);
}

// The axis makes no difference, since both lengths follow from the parent's; the pass for heights
// repeats the sum with the parent's later height.
void AspectFitter::Arrange(int /*axis*/) {
    const UiRect* parent = GetNode().Parent() ? GetNode().Parent()->Get<UiRect>() : nullptr;
    if (!parent || Ratio <= 0.0f)
        return;
    const glm::vec2 room = parent->Size();
    // In a parent of 200 by 100, a Ratio of 1.5 gives 150 by 100 inside it, or 200 by 133.3 to
    // cover it.
    const float width = Cover ? std::max(room.x, room.y * Ratio) : std::min(room.x, room.y * Ratio);
    GetRect().SetSize({width, width / Ratio});
}

std::span<UiRect* const> LayoutGroup::Items() {
    _items.clear();
    for (const Node* child : GetNode().Children()) {
        const LayoutItem* settings = SettingsOf(*child);
        if (auto* rect = child->Get<UiRect>(); rect && child->IsActive() && !(settings && settings->Ignored))
            _items.push_back(rect);
    }
    return _items;
}

// The vertical start is measured down from the top, hence the flipped share. In a width of 300
// with padding of 10 left and 20 right, a centred length of 70 leaves 200 spare and starts at 110.
// A length beyond the room makes the spare negative, so a centred line sticks out on both sides.
float LayoutGroup::AlignedStart(int axis, float length) const {
    const glm::vec2 place = AnchorArea(Alignment).Center();
    const float spare = Room(axis) - length;
    return axis == 0 ? Padding.x + spare * place.x : Padding.w + spare * (1.0f - place.y);
}

void LayoutGroup::Put(UiRect& item, int axis, float start, float length) {
    // Read before the anchors move, since a stretched item's size depends on them. This keeps the
    // length on the other axis.
    glm::vec2 size = item.Size();
    size[axis] = length;
    item.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    item.SetSizeDelta(size);
    glm::vec2 position = item.AnchoredPosition();
    // The anchored position is the pivot's, and y points up: start 10, length 40 and a middle
    // pivot give 30 across or -30 down.
    position[axis] = axis == 0 ? start + length * item.Pivot().x : -start - length * (1.0f - item.Pivot().y);
    item.SetAnchoredPosition(position);
}

// Lengths add up along the line, while across it the longest one counts.
float LineLayout::ContentLength(int axis) {
    const auto items = Items();
    float length = 0.0f;
    for (const UiRect* item : items)
        length = axis == _axis ? length + BaseLength(*item, axis) : std::max(length, item->Size()[axis]);
    // With no items the unsigned size() - 1 would wrap to a huge number, hence the guard.
    if (axis == _axis && !items.empty())
        length += Spacing * static_cast<float>(items.size() - 1);
    return length + PaddingOn(axis);
}

void LineLayout::Arrange(int axis) {
    if (axis != _axis) {
        for (UiRect* item : Items()) {
            const float length = Stretch ? Room(axis) : item->Size()[axis];
            Put(*item, axis, AlignedStart(axis, length), length);
        }
        return;
    }

    // ContentLength refills the buffer behind Items, so the span is taken after it.
    const float needed = ContentLength(axis) - PaddingOn(axis);
    const auto items = Items();
    float flexibility = 0.0f;
    for (const UiRect* item : items)
        flexibility += FlexibilityOf(*item);
    // Take a room of 300, a fixed child of 100, two flexible ones with MinLength 20, and Spacing
    // 10: 160 is needed and 140 is spare. Flexibilities 1 and 3 split that into 35 and 105, for
    // lengths of 55 and 125. In too small a room the spare is 0 and the children run over at their
    // base lengths.
    const float spare = flexibility > 0.0f ? std::max(Room(axis) - needed, 0.0f) : 0.0f;

    float start = AlignedStart(axis, needed + spare);
    for (UiRect* item : items) {
        const float length =
            BaseLength(*item, axis) + (spare > 0.0f ? spare * FlexibilityOf(*item) / flexibility : 0.0f);
        Put(*item, axis, start, length);
        start += length + Spacing;
    }
}

// Columns wins if both counts are set. Otherwise 7 items in 3 Rows round up to 3 columns. With
// neither, one gap is added to the room because n columns have n - 1 gaps: a room of 320, cells of
// 100 and gaps of 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a column that just
// fits.
glm::ivec2 GridLayout::CellCounts(int items) const {
    const auto divideUp = [](int total, int by) { return (total + by - 1) / by; };
    int columns = Columns;
    if (columns <= 0 && Rows > 0)
        columns = divideUp(items, Rows);
    else if (columns <= 0)
        columns = FloorToInt((Room(0) + Spacing.x + 0.001f) / (CellSize.x + Spacing.x));
    // At least one column, or the next line would divide by zero. No items give 1 column and 0
    // rows.
    columns = Clamp(columns, 1, std::max(items, 1));
    return {columns, divideUp(items, columns)};
}

float GridLayout::Span(int axis, int cells) const {
    return cells > 0 ? static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis] : 0.0f;
}

// With neither count set, the columns come from the present width, so the height depends on the
// width being settled first.
float GridLayout::ContentLength(int axis) {
    return Span(axis, CellCounts(static_cast<int>(Items().size()))[axis]) + PaddingOn(axis);
}

void GridLayout::Arrange(int axis) {
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const glm::ivec2 cells = CellCounts(count);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 cell(i % cells.x, i / cells.x);
        // With 7 items in 3 columns, the row at index 2 holds min(3, 7 - 6) = 1 cell.
        const int inLine = axis == 0 ? std::min(cells.x, count - cell.y * cells.x) : cells.y;
        const float offset = static_cast<float>(cell[axis]) * (CellSize[axis] + Spacing[axis]);
        Put(*items[static_cast<std::size_t>(i)], axis, AlignedStart(axis, Span(axis, inLine)) + offset, CellSize[axis]);
    }
}

}
