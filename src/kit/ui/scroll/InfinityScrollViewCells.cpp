/*
 * Keeps a record of each item's place and size, and real cells only for those near the view.
 * AddChild measures an item and appends its record; OnValueChanged works out which indices are
 * needed, recycles the other cells and creates the absent ones. Spawn and Recycle pass cells
 * through a pool for each template. m_DrawObject maps indices to drawn cells, and m_SpawnPool
 * remembers which template a cell in use came from.
 */
#include "engine/ui/UiSystem.h"
#include "kit/ui/scroll/InfinityScrollView.h"

namespace Mox::UI {

using namespace Engine;

void InfinityScrollView::AddChild(const Prefab& prefab, glm::vec2 size, CellData data) {
    if (!prefab) {
        Log::Error("The cell template of {} is missing", GetNode().Path());
        return;
    }
    if (!prefab->Has<UiRect>() && !prefab->Has<UiComponent>())
        return;

    // A real cell is filled and laid out at once to learn its size, then goes back to the pool,
    // where the next Spawn of that template can take it.
    InfinityCell& sample = Spawn(prefab);
    sample.SetRectCalculator(data);
    Service<UiSystem>().LayOutNow(sample.GetNode());
    // Must come before the push_back, since Count() here stands for the index of the new item.
    const CellRect rect = GetCreateRect(size == glm::vec2(0.0f) ? sample.GetRect().Size() : size);
    Recycle(sample, false);

    m_CellViewArray.push_back({rect, prefab, std::move(data)});
    _extent = glm::max(_extent, glm::abs(rect.Position) + glm::abs(rect.Size));
    Content().SetSize(_extent);
}

InfinityScrollView::CellRect InfinityScrollView::GetCreateRect(glm::vec2 size) const {
    const int along = Axis();
    const int across = 1 - along;
    const auto after = [this](const CellRect& other, int axis) {
        return std::abs(other.Position[axis]) + std::abs(other.Size[axis]) + m_padding[axis];
    };

    glm::vec2 distance{0.0f};
    if (Count() >= PerLine()) {
        // The cell one line back decides where this one goes. In a vertical UpperLeft grid of 3
        // across, with cells of 100 by 50, padding of 10 by 5 and no start padding, items 0 to 2
        // lie at x 0, 110 and 220. Item 3 looks back at item 0 and lands at (0, -55).
        const CellRect& lineBack = m_CellViewArray.end()[-PerLine()].rect;
        distance[along] = after(lineBack, along);
        distance[across] = std::abs(lineBack.Position[across]);
    } else {
        distance[along] = scrollContentPadding.StartPadding;
        distance[across] = Count() > 0 ? after(m_CellViewArray.back().rect, across) : 0.0f;
    }
    return {distance * Growth(), size};
}

void InfinityScrollView::ChildClear(bool destory) {
    // The map is emptied before the cells are recycled. Idle cells stay in their pools, even when
    // the drawn ones are destroyed.
    for (const auto& [index, cell] : std::exchange(m_DrawObject, {}))
        Recycle(cell, destory);
    m_CellViewArray.clear();
    _extent = {};
    Content().SetSize(_extent);
}

void InfinityScrollView::Clear() {
    m_ObjectPool.clear();
    m_SpawnPool.clear();
}

// The first item of [start, end) that reaches the position, or end.
int InfinityScrollView::GetCellBinarySearch(float position, int start, int end) const {
    start = std::clamp(start, 0, Count());
    end = std::clamp(end, start, Count());
    const auto items = m_CellViewArray.begin();
    // The binary search relies on far edges that do not decrease along the range. With cells of
    // 100, position 250 gives item 2, the first whose far edge, 300, reaches it.
    const auto found = std::partition_point(items + start, items + end, [&, axis = Axis()](const CellView& item) {
        return std::abs(item.rect.Position[axis]) + std::abs(item.rect.Size[axis]) < position;
    });
    return static_cast<int>(found - items);
}

void InfinityScrollView::OnValueChanged() {
    const int axis = Axis();
    const float length = ViewLength();
    // Pulling the content back past its start counts as no travel.
    const float offset = std::max(-Growth()[axis] * Content().AnchoredPosition()[axis], 0.0f);

    // A horizontal list keeps one viewport of cells behind the view too.
    const bool isHorizontal = axis == 0;
    // Leaving out the last item keeps start at or below it, so a horizontal list still draws it
    // however far the content is pulled.
    const int searched = isHorizontal ? Count() - 1 : Count();
    const int start = GetCellBinarySearch(isHorizontal ? offset - length : offset, 0, searched);
    // Adding a line takes in the rest of the line found. With single cells of 100, a view of 400
    // and an offset of 1000 in a long vertical list, start is 9 and end 14, so items 9 to 13 are
    // created.
    const int end = std::min(GetCellBinarySearch(offset + length, 0, searched) + PerLine(), Count());

    ForEachDrawn([&](int index, Ref<InfinityCell> cell) {
        // This includes end, unlike the loop that creates cells, so one cell beyond the range
        // survives if already drawn.
        if (cell && index >= start && index <= end)
            return;
        m_DrawObject.erase(index);
        Recycle(cell, false);
    });
    // Runs after the recycling, so that freed cells are used again. Count() is read anew because a
    // cell's SetData may clear the list.
    for (int index = start; index < end && index < Count(); ++index) {
        if (!m_DrawObject.contains(index))
            CreateChild(index);
    }
    ForEachDrawn([&](int, Ref<InfinityCell> cell) {
        // A cell at 1200 with an offset of 1000 and a view of 400 gets 0.5; one that starts before
        // the view gets a negative value.
        const float distance = std::abs(cell->GetRect().AnchoredPosition()[axis]) - offset;
        cell->OnNormalize(length > 0.0f ? distance / length : 0.0f, m_ScrollPadding);
    });
}

// Finds its place again after each visit, because a cell may move, refill or clear its list.
void InfinityScrollView::ForEachDrawn(FunctionRef<void(int, Ref<InfinityCell>)> visit) {
    for (auto drawn = m_DrawObject.begin(); drawn != m_DrawObject.end();) {
        // Index and cell are copied, so they outlast an erase made by the visit.
        const auto [index, cell] = *drawn;
        visit(index, cell);
        drawn = m_DrawObject.upper_bound(index);
    }
}

void InfinityScrollView::CreateChild(int index) {
    // A copy: the cell that shows the last item may well add more.
    const CellView item = m_CellViewArray[static_cast<std::size_t>(index)];
    InfinityCell& cell = Spawn(item.prefab);
    Node& node = cell.GetNode();
    UiRect& rect = cell.GetRect();
    // A template stretched over its parent has a size relative to it. Once pinned to a corner it
    // would lose that, so it takes the view's size first.
    if (rect.AnchorMin() == glm::vec2(0.0f) && rect.AnchorMax() == glm::vec2(1.0f))
        rect.SetSizeDelta(GetRect().Size());
    PinToStartCorner(rect);
    node.SetParent(&Content().GetNode());
    node.SetScale(1.0f);
    rect.SetAnchoredPosition(item.rect.Position);

    cell.ScrollView = this;
    cell.Index = index;
    // The pool holds the template's own name, since a reused node still bears the name of its last
    // item.
    node.SetName(fmt::format("{}_Cell_{}", CellPrefix.empty() ? m_ObjectPool[item.prefab].Name : CellPrefix, index));
    m_DrawObject[index] = cell;
    if (mbSortSilbing)
        SortSibling();
    cell.SetData(item.datas);
    // Looked up again, because SetData may have cleared the list and recycled this very cell.
    if (const auto drawn = m_DrawObject.find(index); drawn != m_DrawObject.end())
        drawn->second->GetNode().SetActive(true);
}

void InfinityScrollView::SortSibling() {
    int rank = 0;
    for (const auto& [index, cell] : m_DrawObject)
        cell->GetNode().SetSiblingIndex(rank++);
}

InfinityCell& InfinityScrollView::Spawn(const Prefab& prefab) {
    CellPool& pool = m_ObjectPool[prefab];
    Ref<InfinityCell> cell;
    // Drops empty references until a live cell turns up; the step of the loop also takes that cell
    // out of the queue.
    for (; !cell && !pool.Idle.empty(); pool.Idle.pop_front())
        cell = pool.Idle.front();
    if (cell) {
        cell->GetNode().SetActive(true);
    } else {
        cell = prefab->Instantiate(&GetNode()).GetOrAdd<InfinityCell>();
        pool.Name = cell->GetNode().Name();
    }
    m_SpawnPool[cell.Get()] = prefab;
    return *cell;
}

void InfinityScrollView::Recycle(Ref<InfinityCell> cell, bool destory) {
    if (!cell)
        return;
    // Taking the record out means that a second call for the same cell cannot put it in the pool
    // twice.
    const auto record = m_SpawnPool.extract(cell.Get());
    if (destory) {
        cell->GetNode().DestroyNow();
    } else if (record) {
        m_ObjectPool[record.mapped()].Idle.push_back(cell);
        cell->GetNode().SetActive(false);
        cell->GetNode().SetParent(&GetNode());
    }
}

}
