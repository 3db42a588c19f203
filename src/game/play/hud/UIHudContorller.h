#pragma once

#include "engine/core/Asset.h"
#include "engine/core/ObjectPool.h"
#include "engine/scene/Node.h"

namespace Engine {
class Camera;
class Canvas;
}

namespace Game::inline UI {

// One pooled item of the HUD page.
class UIHudBase : public Engine::Component {
public:
    ENGINE_OBJECT(UIHudBase);

    virtual void OnUpdate(float deltaTime) = 0;
    virtual bool IsExpired() const { return false; }
    virtual void Release() { GetNode().Destroy(); }

    // Where the camera's picture has that point when it is laid over the canvas, from the canvas's pivot.
    static glm::vec2 WorldToCanvasPosition(const Engine::Canvas& canvas, const Engine::Camera& camera,
                                           glm::vec3 position);
};

// Hands out the items of one template, updates them, and takes back those that have expired.
class UIHudContorllerBase : public Engine::Component {
public:
    ENGINE_OBJECT(UIHudContorllerBase);

    Engine::AssetRef Ref;
    Engine::Ref<Engine::Node> Root;

protected:
    using Hud = Engine::Ref<UIHudBase>;

    Hud TakeHud() { return _objectPool.Get(); }

    virtual Hud CreateFunc() const;
    virtual void ActionOnGet(const Hud& hud);
    virtual void ActionOnRelease(const Hud& hud);
    virtual void UpdateHud();
    virtual void LateUpdateHud() {}

private:
    void OnFrame() override { UpdateHud(); }
    void OnLateFrame() override { LateUpdateHud(); }

    Engine::ObjectPool<Hud> _objectPool{{.Create = [this] { return CreateFunc(); },
                                         .OnGet = [this](const Hud& hud) { ActionOnGet(hud); },
                                         .OnRelease = [this](const Hud& hud) { ActionOnRelease(hud); }}};
    // Handed out, oldest first.
    std::vector<Hud> _Container;
    std::vector<Hud> _expired;
};

template <std::derived_from<UIHudBase> T>
class UIHudContorller : public UIHudContorllerBase {
protected:
    // Null when the template cannot be made, or holds no T.
    T* Take() { return dynamic_cast<T*>(TakeHud().Get()); }
};

}
