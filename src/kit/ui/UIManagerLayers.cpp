/*
 * Keeps one canvas and one stack per layer, answers which UI is on top, and moves the single input
 * background between them. FindTopmost is the base of the queries: it walks one stack from its
 * end, and GetLast, GetLastUIBase, IsOpen and IsOpenedPopup build on it. Stack entries can be
 * null, so the queries skip or drop them. Which layer is on top is decided by comparing layer
 * values, because _uiLists runs in registration order. GetCanvas may load the root or a new
 * canvas, while FindCanvas only looks.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"
#include "kit/ui/TransparentInputBG.h"
#include "kit/ui/UIManager.h"

namespace Mox::UI {

using namespace Engine;
using Ostrel::AssetService;

namespace {

// A popup that sets IgnoreTransparentBack is passed over by FindInputBgHolder, which then looks
// for another UI.
bool WantsDimming(UIBase& ui) {
    return ui.IsPopup() && !ui.IgnoreTransparentBack();
}

}

void UIManager::CreateRoot() {
    _rootObject = AssetService::Instantiate("UI/Prefabs/UIRoot.prefab", &GetNode());
    if (!_rootObject)
        return;
    // A canvas's sorting order doubles as its layer number, so a canvas in the root prefab with
    // order 7 serves layer 7.
    for (Canvas* canvas : _rootObject->FindAllBelow<Canvas>())
        AddCanvas(static_cast<eUILayer>(canvas->SortingOrder), *canvas);
}

void UIManager::KeepBeneathTopPopup() {
    Renderer* renderer = FindService<Renderer>();
    if (!renderer)
        return;
    // The choice is made anew at each FrameBeginning, so opening and closing need not report to
    // the renderer. A UI that is no popup is ignored even when it lies above one, and with no
    // popup open LiveFrom goes back to null.
    _frameBeginning = renderer->FrameBeginning.Connect([this, renderer] {
        Ref<UIBase> top;
        for (const auto& [layer, stack] : _uiLists) {
            const Ref<UIBase> popup = FindTopmost(layer, [](UIBase& ui) { return ui.IsPopup(); });
            if (popup && (!top || layer > top->Layer))
                top = popup;
        }
        renderer->LiveFrom = top ? &top->GetNode() : nullptr;
    });
}

void UIManager::AddCanvas(eUILayer layer, Canvas& canvas) {
    // The first canvas of a layer stays; a second one with the same order is not registered. The
    // stack is created even when empty, which turns GetUIStackCount from -1 to 0 for that layer.
    if (!FindCanvas(layer))
        _UICanvas[layer] = canvas;
    EnsureUIList(layer);
}

Canvas* UIManager::FindCanvas(eUILayer layer) const {
    const auto found = _UICanvas.find(layer);
    return found == _UICanvas.end() ? nullptr : found->second.Get();
}

// The root comes first because it may bring the canvas of this layer with it; a separate one is
// made only if it did not. The result is null when the canvas prefab does not load.
Canvas* UIManager::GetCanvas(eUILayer layer) {
    // The manager may have been made at a time when nothing could be loaded.
    if (!_rootObject)
        CreateRoot();
    EnsureUIList(layer);
    if (!FindCanvas(layer)) {
        if (Canvas* created = CreateCanvas(layer))
            AddCanvas(layer, *created);
    }
    return FindCanvas(layer);
}

Canvas* UIManager::CreateCanvas(eUILayer layer) {
    Canvas* canvas = AssetService::Instantiate<Canvas>("UI/Prefabs/Canvas.prefab").Get();
    if (canvas) {
        canvas->SortingOrder = static_cast<int>(layer);
        canvas->GetNode().SetName(fmt::format("Canvas_Layer{}", canvas->SortingOrder));
        canvas->SetCamera(UICamera());
    }
    return canvas;
}

// Returns a copy, so a caller can walk it while callbacks open or close UIs in the real stacks.
UIManager::Stack UIManager::OpenUIs() const {
    Stack all;
    for (const auto& [layer, stack] : _uiLists)
        all.insert(all.end(), stack.begin(), stack.end());
    std::erase(all, nullptr);
    return all;
}

// Searches only the stack of the UI's own Layer, so that field must agree with the stack that
// holds the UI.
bool UIManager::IsOpen(Ref<UIBase> ui) const {
    return ui && FindTopmost(ui->Layer, [&](UIBase& open) { return &open == ui.Get(); });
}

Ref<UIBase> UIManager::FindTopmost(eUILayer layer, FunctionRef<bool(UIBase&)> test) const {
    // Uses find, as indexing would register the layer and a query must not do that.
    const auto found = _uiLists.find(layer);
    if (found == _uiLists.end())
        return nullptr;
    const Stack& stack = found->second;
    const auto topmost = std::find_if(stack.rbegin(), stack.rend(), [&](Ref<UIBase> ui) { return ui && test(*ui); });
    return topmost == stack.rend() ? nullptr : *topmost;
}

Ref<UIBase> UIManager::GetLast(eUILayer layer) const {
    return FindTopmost(layer, [](UIBase&) { return true; });
}

Ref<UIBase> UIManager::GetLastUIBase() const {
    Ref<UIBase> top;
    for (const auto& [layer, stack] : _uiLists) {
        // With UIs on layers registered as 5, 9 and 7, the 5 is taken first, 9 replaces it and 7
        // does not.
        if (const Ref<UIBase> last = GetLast(layer); last && (!top || layer > top->Layer))
            top = last;
    }
    return top;
}

int UIManager::GetUIStackCount(eUILayer layer) const {
    const auto found = _uiLists.find(layer);
    if (found == _uiLists.end())
        return -1;
    // Null entries are taken off the size: a stack of three with one null counts as 2.
    return static_cast<int>(std::ssize(found->second) - std::ranges::count(found->second, Ref<UIBase>()));
}

bool UIManager::IsOpenedPopup() const {
    return std::ranges::any_of(_uiLists, [this](const auto& entry) { return IsOpenedPopup(entry.first); });
}

bool UIManager::IsOpenedPopup(eUILayer layer) const {
    return static_cast<bool>(FindTopmost(layer, [](UIBase& ui) { return ui.IsPopup(); }));
}

std::vector<Ref<UIBase>> UIManager::GetOpenedPopup() const {
    Stack popups = _uiOpenedPopups;
    std::erase(popups, nullptr);
    return popups;
}

Ref<TransparentInputBG> UIManager::InputBg() {
    // Loaded on first use and again whenever the reference is empty. It starts under the manager's
    // own node, the same place where ParkInputBg puts it. Callers must allow for null.
    if (!_inputBG)
        _inputBG = AssetService::Instantiate<TransparentInputBG>("UI/Prefabs/TransparentInputBG.prefab", &GetNode());
    return _inputBG;
}

Ref<UiInputModule> UIManager::BaseInputModule() {
    if (!_baseInputModule)
        _baseInputModule = GetNode().FindBelow<UiInputModule>();
    return _baseInputModule;
}

void UIManager::PlaceInputBg(Node& parent, bool isBlack, bool first) {
    if (InputBg())
        _inputBG->SetParent(parent, isBlack, first);
}

// Outside every canvas it is neither drawn nor hit.
void UIManager::ParkInputBg() {
    if (_inputBG)
        _inputBG->GetNode().SetParent(&GetNode());
}

// The top UI has priority if it wants dimming. Otherwise the loop runs to the end and the last
// match wins, which is the topmost such UI in the last registered layer that has one.
Ref<UIBase> UIManager::FindInputBgHolder() const {
    if (const Ref<UIBase> top = GetLastUIBase(); top && WantsDimming(*top))
        return top;
    Ref<UIBase> holder;
    for (const Ref<UIBase>& ui : OpenUIs()) {
        if (WantsDimming(*ui))
            holder = ui;
    }
    return holder;
}

bool UIManager::IsHeldAbove(eUILayer layer) const {
    const Ref<UIBase> holder = FindInputBgHolder();
    // Strictly above: a holder on the same layer gives false.
    return holder && holder->Layer > layer;
}

void UIManager::SetTransBack(UIBase& uibase, bool Enable) {
    if (!InputBg())
        return;
    Node& background = _inputBG->GetNode();
    background.SetActive(Enable);
    // Switched off, the background returns to the manager's node, so it does not stay a child of a
    // UI that may be destroyed or pooled.
    background.SetParent(Enable ? &uibase.GetNode() : &GetNode());
    if (Enable)
        background.MoveToFirst();
    _inputBG->SetEnabled(Enable);
}

void UIManager::SetInputLock(bool enable) {
    const Ref<UIBase> top = GetLastUIBase();
    if (!top)
        return;
    // Locking hangs the background on the layer's canvas instead of the UI, so it covers the other
    // UIs of that layer too. Unlocking makes it a child of the top UI again.
    if (!enable)
        PlaceInputBg(top->GetNode(), top->IsPopup());
    else if (Canvas* canvas = FindCanvas(top->Layer))
        PlaceInputBg(canvas->GetNode(), false, false);
}

}
