/*
 * Keeps the canvases fitted to their cameras, runs the layouts that are due, and finds the node
 * under a screen point. Changes of size call InvalidateLayout, which queues the top node of the
 * affected chain of groups; Refresh later works through that queue. It runs in the layout phase,
 * and also in the input phase when the screen size has changed.
 */
#include "engine/ui/UiSystem.h"

#include "engine/async/Runtime.h"
#include "engine/core/Log.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <ranges>

namespace Engine {

UiSystem::UiSystem() {
    _inputPhase = Runtime::On(Phase::Input).Connect([this] { NoticeScreenSize(); });
    // Again once everything has moved, for cameras that move or zoom and for what the frame has changed.
    _layoutPhase = Runtime::On(Phase::Layout).Connect([this] { Refresh(); });
}

void UiSystem::NoticeScreenSize() {
    const glm::ivec2 size = Service<Platform>().GetDisplay().Frame().Size();
    if (size == std::exchange(_screenSize, size))
        return;
    // What fits the screen measures the canvases, and a camera that it zooms moves them: they fit before and after.
    FitCanvases();
    ScreenChanged.Emit();
    Refresh();
}

void UiSystem::Refresh() {
    FitCanvases();
    RunDueLayouts();
}

void UiSystem::FitCanvases() {
    for (std::size_t i = 0; i < _canvases.size(); ++i)
        _canvases[i]->FitToCamera();
}

void UiSystem::InvalidateLayout(Node& node) {
    // Running rules resize rectangles, and each resize calls back here. Nodes inside the layout in
    // progress are ignored, or it would keep queueing itself.
    if (!node.IsActiveInHierarchy() || (_layingOut && node.IsWithin(*_layingOut)))
        return;
    Node* root = &node;
    // Climbs while the parent is a layout group, so one run from the top covers nested groups. A
    // gap in the chain ends the climb.
    while (root->Parent() && root->Parent()->Get<LayoutGroup>())
        root = root->Parent();
    if (root->Get<LayoutRule>() && std::ranges::find(_due, Ref(root)) == _due.end())
        _due.emplace_back(root);
}

void UiSystem::RunDueLayouts() {
    // What these layouts make due in turn waits for the next frame, so two that fight cannot hang the game.
    for (const Ref<Node>& node : std::exchange(_due, {})) {
        if (node && node->IsActiveInHierarchy())
            LayOutNow(*node);
    }
}

void UiSystem::LayOutNow(Node& node) {
    const UiRect& rect = UiRect::Of(node);
    const glm::vec2 size = rect.Size();
    // The previous value is kept because a rule may start another layout inside this one.
    Node* outer = std::exchange(_layingOut, &node);
    Guarded([&] {
        // The width is finished before the height begins, so a rule for the height can depend on
        // the final width.
        for (int axis = 0; axis < 2; ++axis) {
            RunPass(node, axis, false);
            RunPass(node, axis, true);
        }
    });
    _layingOut = outer;
    ++_layoutCount;
    if (rect.Size() != size && node.Parent() && node.Parent()->Get<LayoutGroup>())
        InvalidateLayout(*node.Parent());
}

void UiSystem::RunPass(Node& node, int axis, bool arranging) {
    const auto runRules = [&](void (LayoutRule::*step)(int)) {
        for (std::size_t i = 0; i < node.Components().size(); ++i) {
            if (auto* rule = dynamic_cast<LayoutRule*>(node.Components()[i]); rule && rule->IsEnabled())
                (rule->*step)(axis);
        }
    };
    // Arranging goes from parents to children, since a child divides the space that its parent
    // gave it. Fitting goes the other way, since a parent measures children that are already
    // fitted.
    if (arranging)
        runRules(&LayoutRule::Arrange);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive())
            RunPass(node.Child(i), axis, arranging);
    }
    if (!arranging)
        runRules(&LayoutRule::Fit);
}

std::vector<Canvas*> UiSystem::SortingCanvases() const {
    std::vector<Canvas*> canvases;
    const auto place = [](const Canvas* canvas) {
        // A smaller z sorts later within the same layer and order: z 5 gives -5 and z 1 gives -1,
        // so the canvas at 1 comes last and HitTest tries it first.
        return std::tuple(canvas->SortingLayer, canvas->SortingOrder, -canvas->GetNode().WorldPosition().z);
    };
    for (const Ref<Canvas>& canvas : _canvases) {
        // Inserting at the upper bound keeps canvases with equal keys in the order of the list.
        if (canvas->SortsItself())
            canvases.insert(std::ranges::upper_bound(canvases, place(canvas.Get()), {}, place), canvas.Get());
    }
    return canvases;
}

Node* UiSystem::HitTest(glm::vec2 screenPoint) const {
    const std::vector<Canvas*> canvases = SortingCanvases();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (Node* hit = canvas->HitTest(screenPoint))
            return hit;
    }
    return nullptr;
}

}
