#pragma once

#include "engine/core/OrderedMap.h"
#include "kit/common/SingletonMono.h"
#include "kit/ui/UIBase.h"
#include "kit/ui/UIPool.h"

#include <array>
#include <optional>

namespace Engine {
class Camera;
class UiInputModule;
}

namespace Mox::UI {

class TransparentInputBG;

// Owns every screen and popup: a stack and a canvas for each layer, the pool of closed instances, the one input
// background, and the back key. Any operation may be called from inside a UI's callbacks.
class UIManager final : public Common::SingletonMono<UIManager> {
public:
    ENGINE_OBJECT(UIManager);

    using eUILayer = UI::eUILayer;
    using ParamInit = std::function<void(UIParams&)>;
    using OptionalParams = std::optional<UIParams>;

    static constexpr std::string_view UIPrefabRoot = "UI/Prefabs";
    static constexpr int MAX_CORNER = 4;
    // Bottom left, top left, top right, bottom right.
    using Corners = std::array<glm::vec3, MAX_CORNER>;

    enum class eDirection { LEFT = 1, UP = 2, RIGHT = 4, DOWN = 8 };
    struct DirectionMove {
        eDirection _direction;
        float _offset;
    };

    // Every call opens another instance. The result is empty when the key is empty or does not load.
    template <class T>
    Engine::Ref<T> Add(Ostrel::AssetKey key, eUILayer layer = eUILayer::BASE, OptionalParams param = {},
                       Ostrel::AssetLifeScope scope = Ostrel::AssetLifeScope::Scene) {
        return As<T>(Open({key, layer, ComponentOf<T>, Copying(std::move(param)), {}, scope}));
    }
    template <class T>
    Engine::Ref<T> AddWithParam(Ostrel::AssetKey key, ParamInit paramInit, eUILayer layer = eUILayer::BASE) {
        return As<T>(Open({key, layer, ComponentOf<T>, std::move(paramInit)}));
    }
    template <class T>
    Engine::Ref<T> Insert(Ostrel::AssetKey key, int idx, eUILayer layer = eUILayer::BASE, OptionalParams param = {}) {
        return As<T>(Open({key, layer, ComponentOf<T>, Copying(std::move(param)), idx}));
    }

    // An opening cannot be cancelled: the tokens are not consulted.
    template <class T>
    Engine::Task<Engine::Ref<T>> AddAsync(Ostrel::AssetKey guid, Engine::CancellationToken /*token*/ = {},
                                          eUILayer layer = eUILayer::BASE, OptionalParams param = {}) {
        return OpenAsyncAs<T>({guid, layer, ComponentOf<T>, Copying(std::move(param))});
    }
    template <class T>
    Engine::Task<Engine::Ref<T>> AddWithParamAsync(Ostrel::AssetKey key, ParamInit paramInit,
                                                   Engine::CancellationToken /*token*/ = {},
                                                   eUILayer layer = eUILayer::BASE) {
        return OpenAsyncAs<T>({key, layer, ComponentOf<T>, std::move(paramInit)});
    }
    template <class T>
    Engine::Task<Engine::Ref<T>> InsertAsync(Ostrel::AssetKey key, int idx, Engine::CancellationToken /*token*/ = {},
                                             eUILayer layer = eUILayer::BASE, OptionalParams param = {}) {
        return OpenAsyncAs<T>({key, layer, ComponentOf<T>, Copying(std::move(param)), idx});
    }

    // At once, without the close animation that a popup's own Remove plays.
    void Remove(Engine::Ref<UIBase> uiBase, bool destroy = false);
    void LastUIPop(bool destroy = false);
    // Closes every UI whose exact type (&T::StaticType()) is not listed.
    void Clear(bool destory = false, const std::vector<const Engine::Type*>& ignoreUIBase = {});
    // For a closed instance only.
    void Destroy(Engine::Ref<UIBase> uiBase);

    // The last UI of the highest layer that has any.
    Engine::Ref<UIBase> GetLastUIBase() const;
    template <class T>
    Engine::Ref<T> GetLastUIBase() const {
        return As<T>(GetLastUIBase());
    }
    // The topmost T of the layer.
    template <class T>
    Engine::Ref<T> GetUIBase(eUILayer layer = eUILayer::BASE) const {
        return As<T>(FindTopmost(layer, [](UIBase& ui) { return dynamic_cast<T*>(&ui) != nullptr; }));
    }
    Engine::Ref<UIBase> GetLast(eUILayer layer) const;
    // -1 for a layer that was never used.
    int GetUIStackCount(eUILayer layer = eUILayer::BASE) const;
    bool IsClear() const { return _uiLists.empty(); }
    bool IsOpenedPopup() const;
    bool IsOpenedPopup(eUILayer layer) const;
    // In opening order.
    std::vector<Engine::Ref<UIBase>> GetOpenedPopup() const;

    void OnRefresh();
    // In its stack only, not on the canvas.
    void ChangeIndex(Engine::Ref<UIBase> uIBase, int Idx);
    void SetTransBack(UIBase& uibase, bool Enable);
    // Covers the top UI's whole layer with the clear input background, or gives the background back to that UI.
    void SetInputLock(bool enable);

    static Engine::Camera* UICamera();
    Engine::Ref<TransparentInputBG> InputBg();
    Engine::Ref<Engine::UiInputModule> BaseInputModule();

    glm::vec2 GetViewPortSize(eUILayer layer, const Corners& viewportCorners) const;
    glm::vec3 GetViewPortCenterPosition(eUILayer layer, const Corners& viewportCorners) const;
    static glm::vec3 ScreenToWorldPosition(glm::vec2 screenPosition);
    static Corners GetMaxRectTransformCorners(Engine::Node& parent);
    // The sides on which it sticks out of the view, with the way back in world units.
    static std::vector<DirectionMove> GetMoveDirection(const Engine::UiRect& rectTransform);

private:
    using Stack = std::vector<Engine::Ref<UIBase>>;

    struct Request {
        Ostrel::AssetKey Key;
        eUILayer Layer;
        UIBase* (*Component)(Engine::Node&);
        ParamInit FillParams;
        std::optional<int> Index = {};
        Ostrel::AssetLifeScope Scope = Ostrel::AssetLifeScope::Scene;
    };

    template <class T>
    static UIBase* ComponentOf(Engine::Node& node) {
        if constexpr (std::is_abstract_v<T>)
            return node.Get<T>();
        else
            return &node.GetOrAdd<T>();
    }
    template <class T>
    static Engine::Ref<T> As(Engine::Ref<UIBase> ui) {
        return dynamic_cast<T*>(ui.Get());
    }
    template <class T>
    Engine::Task<Engine::Ref<T>> OpenAsyncAs(Request request) {
        co_return As<T>(co_await OpenAsync(std::move(request)));
    }
    static ParamInit Copying(OptionalParams param);

    void AwakeInternal() override;
    void OnFrame() override;

    Engine::Ref<UIBase> Open(const Request& request);
    Engine::Task<Engine::Ref<UIBase>> OpenAsync(Request request);
    Engine::Ref<UIBase> AddUI(Engine::Node& instance, const Request& request);
    void RemoveUI(UIBase& ui);
    void Recycle(UIBase& ui, bool destory);
    void DropDestroyed();

    void CreateRoot();
    // What the top popup stands over is shown from a kept picture while it does not change.
    void KeepBeneathTopPopup();
    void AddCanvas(eUILayer layer, Engine::Canvas& canvas);
    Engine::Canvas* FindCanvas(eUILayer layer) const;
    Engine::Canvas* GetCanvas(eUILayer layer);
    static Engine::Canvas* CreateCanvas(eUILayer layer);
    Stack& EnsureUIList(eUILayer layer) { return _uiLists[layer]; }
    // Layers in registration order, each from the bottom up.
    Stack OpenUIs() const;
    bool IsOpen(Engine::Ref<UIBase> ui) const;
    Engine::Ref<UIBase> FindTopmost(eUILayer layer, Engine::FunctionRef<bool(UIBase&)> test) const;

    void PlaceInputBg(Engine::Node& parent, bool isBlack, bool first = true);
    void ParkInputBg();
    Engine::Ref<UIBase> FindInputBgHolder() const;
    bool IsHeldAbove(eUILayer layer) const;

    // One opening of a UI.
    struct UIOpening {
        Engine::Ref<UIBase> Ui;
        std::uint64_t Opening = 0;
        bool operator==(const UIOpening&) const = default;
    };

    bool TakesInput();
    // As the platform's input is handed out, before a change of scene in the same frame.
    void NoteBackKeyDown();
    void SendBackButtonsUIBase();
    std::optional<UIOpening> BackKeyTaker();

    Engine::Ref<Engine::Node> _rootObject;
    std::map<eUILayer, Engine::Ref<Engine::Canvas>> _UICanvas;
    Engine::OrderedMap<eUILayer, Stack> _uiLists;
    Stack _uiOpenedPopups;
    Engine::Ref<TransparentInputBG> _inputBG;
    Engine::Ref<Engine::UiInputModule> _baseInputModule;
    UIPool _pool;
    // The UI that the back key will act on if it is let go over that UI, all the while the UI takes input.
    std::optional<UIOpening> _backKeyFor;
    std::uint64_t _openings = 0;
    Engine::Connection _inputPhase;
    Engine::Connection _frameBeginning;
};

}

namespace UIManagerExtension {

// The UI reads the record in its OnEnter, with GetParam<OpenData>("OpenData").
template <class T, class Data>
Engine::Ref<T> AddWithOpenData(Ostrel::AssetKey key, Data data, Mox::UI::eUILayer layer = Mox::UI::eUILayer::BASE) {
    const auto manager = Mox::UI::UIManager::Instance();
    if (!manager)
        return nullptr;
    return manager->AddWithParam<T>(
        key, [&data](Mox::UI::UIParams& params) { params[Mox::UI::OpenDataKey] = std::move(data); }, layer);
}

}
