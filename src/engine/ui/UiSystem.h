#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {

class Canvas;
class Node;

// Knows the enabled canvases, and fits and lays them out once a frame: Service<UiSystem>().
class UiSystem {
public:
    UiSystem();

    // Does at once what the layout phase does: fits the canvases and runs the layouts that are due.
    void Refresh();
    // Runs every layout at and under the node at once.
    void LayOutNow(Node& node);
    // The node's size or content has changed, so the layouts that depend on it are due.
    void InvalidateLayout(Node& node);
    // How many trees have been laid out in this run.
    std::size_t LayoutCount() const { return _layoutCount; }

    // The topmost widget's node that catches a pointer at this screen point, or null.
    Node* HitTest(glm::vec2 screenPoint) const;
    // Back to front.
    std::vector<Canvas*> SortingCanvases() const;

    // At the start of a frame whose display's frame has another size than the last one's, before input reaches the
    // widgets and before any component runs, with the canvases fitted to it. What fits the screen fits itself anew
    // here; the canvases fit again after it, and the layouts that this makes due run at once. So the whole frame sees
    // the new shape: a follower that lays itself over its target as the frame ends is right in the first frame drawn.
    Signal<> ScreenChanged;

private:
    friend class Canvas;

    void NoticeScreenSize();
    void FitCanvases();
    void RunDueLayouts();
    static void RunPass(Node& node, int axis, bool arranging);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<Node>> _due;
    Node* _layingOut = nullptr;
    std::size_t _layoutCount = 0;
    glm::ivec2 _screenSize{0};
    Connection _inputPhase;
    Connection _layoutPhase;
};

}
