#pragma once

#include "engine/content/Template.h"
#include "engine/ui/ScrollView.h"
#include "kit/ui/scroll/InfinityCell.h"

#include <deque>
#include <map>

namespace Mox::UI {

class IInfinityScrollListener {
public:
    virtual void OnScrollEnd() = 0;
    virtual void OnLerpEnd() = 0;

protected:
    virtual ~IInfinityScrollListener() = default;
};

// Beside a ScrollView: a list or grid of any length, of which only the cells in view exist. Fill it with Initalize,
// AddChild for each item, and ReLoadData.
class InfinityScrollView final : public Engine::UiComponent,
                                 public Engine::IBeginDragListener,
                                 public Engine::IDragListener,
                                 public Engine::IEndDragListener {
public:
    ENGINE_OBJECT(InfinityScrollView);

    enum class ScrollDirection { Horizontal, Vertical };
    BOOST_DESCRIBE_NESTED_ENUM(ScrollDirection, Horizontal, Vertical)
    enum class eAnchor { UpperLeft, UpperRight, LowerLeft, LowerRight };
    BOOST_DESCRIBE_NESTED_ENUM(eAnchor, UpperLeft, UpperRight, LowerLeft, LowerRight)
    enum class eSnappingType { NONE, SNAPPING };
    BOOST_DESCRIBE_NESTED_ENUM(eSnappingType, NONE, SNAPPING)
    // The item's leading edge at the viewport's, or in its middle; or its trailing edge at the viewport's.
    enum class eMoveAnchor { FIRST, CENTER, LAST };

    using Prefab = std::shared_ptr<Engine::Template>;

    struct ScrollContentPadding {
        ENGINE_RECORD(ScrollContentPadding);

        float StartPadding = 0.0f;
        float EndPadding = 0.0f;
    };

    // From the content's start corner.
    struct CellRect {
        glm::vec2 Position{0.0f};
        glm::vec2 Size{0.0f};
    };

    struct CellView {
        CellRect rect;
        Prefab prefab;
        CellData datas;
    };

    void Initalize();
    // Without a size, the template is measured with the item's data.
    void AddChild(const Prefab& prefab, glm::vec2 size = {}, CellData data = {});
    // Each call adds the end padding again.
    void ReLoadData(bool resetPosition, int startSnapIdx = 0);
    void MoveIndex(int i, eMoveAnchor moveAnchor, bool lerp);
    void ChildClear(bool destory);
    // Forgets the pools, without destroying what they hold.
    void Clear();

    void AddListener(Engine::Ref<IInfinityScrollListener> listener) { _listeners.push_back(listener); }
    void RemoveListener(Engine::Ref<IInfinityScrollListener> listener);

    int CurIndex() const { return m_CurIndex; }
    int MaxIndex() const { return Count() - 1; }
    const std::vector<CellView>& CellArray() const { return m_CellViewArray; }
    const std::map<int, Engine::Ref<InfinityCell>>& DrawObject() const { return m_DrawObject; }
    Engine::ScrollView& Scroll() const { return *_scroll; }
    Engine::UiRect& Content();
    // Null while that item is not drawn.
    template <class T>
    T* GetCurIdxComponent() const {
        const auto drawn = m_DrawObject.find(m_CurIndex);
        return drawn != m_DrawObject.end() && drawn->second ? drawn->second->GetNode().Get<T>() : nullptr;
    }

    void OnBeginDrag(const Engine::UiEvent& event) override;
    void OnDrag(const Engine::UiEvent& event) override;
    void OnEndDrag(const Engine::UiEvent&) override { _ScrollEnd = true; }

    std::string CellPrefix;
    ScrollDirection m_ScrollDirection = ScrollDirection::Horizontal;
    eAnchor m_StartAnchor = eAnchor::UpperLeft;
    // Cells across the scroll direction.
    int m_ColumOrRow = 1;
    // Between cells.
    glm::vec2 m_padding{0.0f};
    std::vector<Prefab> m_Prefabs;
    // Drags only along the axes on which the content overflows.
    bool m_bSetDragAuto = false;
    bool mbSortSilbing = false;
    ScrollContentPadding scrollContentPadding;
    // Only handed to the cells.
    glm::vec2 m_ScrollPadding{0.0f};
    eSnappingType m_Snapping = eSnappingType::NONE;
    int _SnappingSearchMinOffset = 0;
    int _SnappingSearchMaxOffset = 0;
    float m_EndScrollMargin = 0.0f;
    float decelerationRate = 10.0f;
    float ScrollEndVelocity = 20.0f;
    Engine::Ref<Engine::Node> MessageObj;

    Engine::Signal<> SnapComplateCallback;
    Engine::Signal<> BeginScrollCallback;
    Engine::Signal<> ScrollCallback;
    // These two at each drag step past the far end.
    Engine::Signal<> EndScrollCallback;
    Engine::Signal<> EndLeftScrollCallback;
    // At each drag step past the start of a horizontal list.
    Engine::Signal<> EndRightScrollCallback;

private:
    struct CellPool {
        // Of the template.
        std::string Name;
        std::deque<Engine::Ref<InfinityCell>> Idle;
    };

    void OnFrame() override;
    void OnLateFrame() override;

    int Count() const { return static_cast<int>(m_CellViewArray.size()); }
    int PerLine() const { return std::max(m_ColumOrRow, 1); }
    int Axis() const { return m_ScrollDirection == ScrollDirection::Horizontal ? 0 : 1; }
    bool Snaps() const { return m_Snapping == eSnappingType::SNAPPING; }
    glm::vec2 GetAnchor() const;
    // +1 or -1: the way the cells grow on each axis. The content moves the other way.
    glm::vec2 Growth() const { return 1.0f - 2.0f * GetAnchor(); }
    float ViewLength() const { return GetRect().Size()[Axis()]; }
    void PinToStartCorner(Engine::UiRect& rect) const;

    CellRect GetCreateRect(glm::vec2 size) const;
    glm::vec2 MoveIndexPos(int i, eMoveAnchor moveAnchor);
    int GetCellBinarySearch(float position, int start, int end) const;
    void OnValueChanged();
    void OnScrollEnd();
    void Tell(void (IInfinityScrollListener::*event)());

    void ForEachDrawn(Engine::FunctionRef<void(int, Engine::Ref<InfinityCell>)> visit);
    void CreateChild(int index);
    void SortSibling();
    InfinityCell& Spawn(const Prefab& prefab);
    void Recycle(Engine::Ref<InfinityCell> cell, bool destory);

    Engine::Ref<Engine::ScrollView> _scroll;
    Engine::Ref<Engine::UiRect> _content;
    Engine::Connection _scrolled;
    std::vector<Engine::Ref<IInfinityScrollListener>> _listeners;

    std::vector<CellView> m_CellViewArray;
    std::map<int, Engine::Ref<InfinityCell>> m_DrawObject;
    std::map<Prefab, CellPool> m_ObjectPool;
    std::map<const InfinityCell*, Prefab> m_SpawnPool;
    // Of the items alone.
    glm::vec2 _extent{0.0f};
    int m_CurIndex = 0;

    bool m_lerp = false;
    glm::vec2 m_lerpTo{0.0f};
    float _deceleration = 0.0f;
    // A drag was released and its end has not been reported yet.
    bool _ScrollEnd = false;
};

// Fills the view on its node with a number of items of the view's first template.
class InfinityScrollViewController : public Engine::Component {
public:
    ENGINE_OBJECT(InfinityScrollViewController);

    void ReLoadData(bool resetPosition, bool useClear);

    Engine::Ref<InfinityScrollView> ScrollView;
    int m_DataCount = 0;
    int startSnapIdx = 0;

protected:
    void OnCreate() override;
    virtual void AddChild();
};

}
