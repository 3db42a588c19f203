#include "kit/ui/UIManager.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSystem.h"

ENGINE_DESCRIBE(Mox::UI::UIManager, Engine::Component) {}

namespace Mox::UI {

using namespace Engine;

namespace {

void InsertClamped(std::vector<Ref<UIBase>>& stack, int index, Ref<UIBase> ui) {
    stack.insert(stack.begin() + std::clamp(index, 0, static_cast<int>(stack.size())), ui);
}

}

UIManager::ParamInit UIManager::Copying(OptionalParams param) {
    if (!param)
        return nullptr;
    return [given = std::move(*param)](UIParams& params) { params = given; };
}

Ref<UIBase> UIManager::Open(const Request& request) {
    Canvas* canvas = GetCanvas(request.Layer);
    const std::string& key = request.Key.RuntimeKey();
    if (!canvas || key.empty())
        return nullptr;
    const Ref<Node> instance = _pool.Spawn(key, canvas->GetNode(), request.Scope);
    return instance ? AddUI(*instance, request) : nullptr;
}

Task<Ref<UIBase>> UIManager::OpenAsync(Request request) {
    Canvas* canvas = GetCanvas(request.Layer);
    const std::string& key = request.Key.RuntimeKey();
    if (!canvas || key.empty())
        co_return nullptr;

    Ref<Node> instance = _pool.TakePooled(key, canvas->GetNode());
    if (!instance) {
        instance = co_await Ostrel::AssetService::InstantiateAsync(key, &canvas->GetNode(), false, request.Scope);
        if (!instance)
            co_return nullptr;
        _pool.Record(*instance, key);
    }
    instance->GetOrAdd<Canvas>();
    co_return AddUI(*instance, request);
}

Ref<UIBase> UIManager::AddUI(Node& instance, const Request& request) {
    const Ref<UIBase> ui = request.Component(instance);
    if (!ui) {
        Log::Error("{} has no UI component of the class asked for", request.Key.RuntimeKey());
        _pool.Recycle(instance, GetNode(), true);
        return nullptr;
    }

    ui->key = request.Key.RuntimeKey();
    ui->Layer = request.Layer;
    ui->_opening = ++_openings;
    ui->_closingTap.reset();
    ui->_uncoveredBy.reset();
    if (request.Index)
        instance.SetSiblingIndex(*request.Index);
    if (request.FillParams) {
        ui->Params.clear();
        request.FillParams(ui->Params);
    }
    // A dimmed popup of a higher layer, such as a box that the game opened by itself, keeps the dimming and so every
    // tap until it closes: what opens meanwhile waits beneath it.
    if (!ui->IgnoreTransparentBack() && !IsHeldAbove(request.Layer))
        PlaceInputBg(instance, ui->IsPopup());
    Service<UiSystem>().LayOutNow(instance);

    // One that fails half way is on the screen all the same, so it has to be closable.
    Guarded([&] { ui->OnEnter(); });
    InsertClamped(EnsureUIList(request.Layer), request.Index.value_or(std::numeric_limits<int>::max()), ui);
    if (ui->IsPopup())
        _uiOpenedPopups.push_back(ui);
    return ui;
}

void UIManager::Remove(Ref<UIBase> uiBase, bool destroy) {
    if (!IsOpen(uiBase) || uiBase->_exiting)
        return;
    UIBase& closed = *uiBase;
    std::optional<std::int64_t> closingTap = std::exchange(closed._closingTap, {});
    if (!closingTap)
        closingTap = UIBase::TapBeingHeard();
    RemoveUI(closed);
    // What a popup uncovers is not yet where a quick second tap aimed at its close could land.
    if (closingTap && closed.IsPopup()) {
        for (const Ref<UIBase>& ui : OpenUIs())
            ui->_uncoveredBy = UIBase::ClosingTaps{*closingTap, Time::FrameCount()};
    }

    const Ref<UIBase> top = GetLastUIBase();
    if (GetUIStackCount(closed.Layer) == 0) {
        if (top && top->IsPopup()) {
            if (!top->IgnoreTransparentBack())
                PlaceInputBg(top->GetNode(), true);
            Guarded([&] { top->OnRemoveCallback(); });
        } else {
            ParkInputBg();
        }
        Recycle(closed, destroy);
        return;
    }

    if (const Ref<UIBase> holder = FindInputBgHolder())
        PlaceInputBg(holder->GetNode(), true);
    else if (_inputBG)
        PlaceInputBg(GetNode(), false);
    Recycle(closed, destroy);
    Guarded([&] { top->OnRemoveCallback(); });
}

void UIManager::RemoveUI(UIBase& ui) {
    ui._exiting = true;
    Guarded([&] { ui.OnExit(); });
    ui._exiting = false;
    std::erase(EnsureUIList(ui.Layer), Ref(ui));
    std::erase(_uiOpenedPopups, Ref(ui));
}

void UIManager::Recycle(UIBase& ui, bool destory) {
    if (ui.IsAlive())
        _pool.Recycle(ui.GetNode(), GetNode(), destory);
}

void UIManager::LastUIPop(bool destroy) {
    if (const Ref<UIBase> top = GetLastUIBase())
        Remove(top, destroy);
    else
        ParkInputBg();
}

void UIManager::Clear(bool destory, const std::vector<const Type*>& ignoreUIBase) {
    ParkInputBg();
    for (const Ref<UIBase>& ui : OpenUIs()) {
        if (!IsOpen(ui) || ui->_exiting || std::ranges::count(ignoreUIBase, &ui->GetType()) > 0)
            continue;
        UIBase& closed = *ui;
        RemoveUI(closed);
        Recycle(closed, destory);
    }
    if (destory)
        _pool.DestroyPooled();
}

void UIManager::Destroy(Ref<UIBase> uiBase) {
    if (!uiBase || _pool.IsSpawned(uiBase->GetNode()) || IsOpen(uiBase))
        return;
    _pool.Forget(uiBase->GetNode());
    uiBase->GetNode().Destroy();
}

void UIManager::ChangeIndex(Ref<UIBase> uIBase, int Idx) {
    if (!IsOpen(uIBase))
        return;
    Stack& stack = EnsureUIList(uIBase->Layer);
    std::erase(stack, uIBase);
    InsertClamped(stack, Idx, uIBase);
}

void UIManager::OnRefresh() {
    for (const Ref<UIBase>& ui : OpenUIs()) {
        if (IsOpen(ui))
            Guarded([&] { ui->OnRefresh(); });
    }
}

void UIManager::AwakeInternal() {
    CreateRoot();
    KeepBeneathTopPopup();
    _inputPhase = Runtime::On(Phase::Ui).Connect([this] { NoteBackKeyDown(); });
}

void UIManager::NoteBackKeyDown() {
    if (Service<Input>().KeyPressed(Key::Back))
        _backKeyFor = BackKeyTaker();
}

void UIManager::OnFrame() {
    DropDestroyed();
    const float deltaTime = Time::Delta();
    // By live index: an update may open and close UIs, and add a layer.
    for (int layer = 0; layer < std::ssize(_uiLists); ++layer) {
        const auto stack = [&]() -> Stack& { return _uiLists.begin()[layer].second; };
        for (std::size_t index = 0; index < stack().size(); ++index) {
            if (UIBase* ui = stack()[index].Get())
                Guarded([&] { ui->OnUpdate(deltaTime); });
        }
    }
    // A key acts only on the UI that would have taken it when it went down, so one held while the UI takes no input,
    // or while one scene gives way to the next, acts on no UI when it is let go, as a pointer does not.
    if (!TakesInput())
        _backKeyFor.reset();
    if (Service<Input>().KeyReleased(Key::Back)) {
        const std::optional<UIOpening> heldFor = std::exchange(_backKeyFor, {});
        if (heldFor && heldFor == BackKeyTaker())
            SendBackButtonsUIBase();
    }
}

void UIManager::DropDestroyed() {
    for (auto& [layer, stack] : _uiLists)
        std::erase(stack, nullptr);
    std::erase(_uiOpenedPopups, nullptr);
}

bool UIManager::TakesInput() {
    const Ref<UiInputModule> module = BaseInputModule();
    return !module || module->IsEnabled();
}

void UIManager::SendBackButtonsUIBase() {
    if (const std::optional<UIOpening> taker = BackKeyTaker())
        Guarded([&] { taker->Ui->OnBackButton(); });
}

// The back key is one press, so it acts once: on the topmost UI that takes it. A popup that does not take it keeps it
// from everything below; a screen that does not, such as the hud or a reward flying in, lets it by.
std::optional<UIManager::UIOpening> UIManager::BackKeyTaker() {
    if (!TakesInput())
        return std::nullopt;
    Stack topDown = OpenUIs();
    std::ranges::stable_sort(topDown, {}, [](const Ref<UIBase>& ui) { return ui->Layer; });
    std::ranges::reverse(topDown);
    for (const Ref<UIBase>& ui : topDown) {
        if (ui->IsBackButton())
            return UIOpening{ui, ui->_opening};
        if (ui->IsPopup())
            return std::nullopt;
    }
    return std::nullopt;
}
}
