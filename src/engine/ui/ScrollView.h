#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvents.h"

namespace Engine {

enum class ScrollEdges { Elastic, Clamped, Unrestricted };
BOOST_DESCRIBE_ENUM(ScrollEdges, Elastic, Clamped, Unrestricted)

// Moves its content behind a viewport, by drag or wheel. Content smaller than the viewport rests where its pivot says.
class ScrollView final : public UiComponent,
                         public IInitializePotentialDragListener,
                         public IBeginDragListener,
                         public IDragListener,
                         public IEndDragListener,
                         public IScrollListener {
public:
    ENGINE_OBJECT(ScrollView);

    // From 0 with the content's left or bottom edge in view to 1 with its right or top edge.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);

    void StopMovement() { Velocity = {}; }
    bool IsDragging() const { return _dragging; }
    UiRect& GetViewport() const { return Viewport ? *Viewport : GetRect(); }
    // In the viewport's space.
    Rect BoundsOf(const UiRect& rect) const;

    void OnInitializePotentialDrag(const UiEvent&) override { StopMovement(); }
    void OnBeginDrag(const UiEvent& event) override;
    void OnDrag(const UiEvent& event) override;
    void OnEndDrag(const UiEvent&) override { _dragging = false; }
    void OnScroll(const UiEvent& event) override;

    Ref<UiRect> Content;
    // The view's own rectangle when empty.
    Ref<UiRect> Viewport;
    bool Horizontal = false;
    bool Vertical = true;
    ScrollEdges Edges = ScrollEdges::Elastic;
    bool Inertia = true;
    // The share of its speed that a fling keeps after a second.
    float SpeedKept = 0.135f;
    // Canvas units for a notch of the wheel. At 0, or when it only scrolls sideways, a view above gets the wheel.
    float WheelStep = 90.0f;
    // In canvas units a second.
    glm::vec2 Velocity{0.0f};

    // The normalized position, after each frame in which the content moved or changed size.
    Signal<glm::vec2> ValueChanged;

private:
    void OnLateFrame() override;
    void OnDisable() override;

    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    // The anchored positions of the content that leave no gap.
    Rect Range() const;
    glm::vec2 PointerInView(glm::vec2 screenPoint) const;
    void SetPosition(int axis, float share);
    void Coast(float deltaTime);

    bool _dragging = false;
    // From the pointer to the content's position, as the drag began.
    glm::vec2 _grip{0.0f};
    glm::vec2 _lastPosition{0.0f};
    Rect _lastRange;
};

}
