#pragma once

#include "engine/scene/World.h"
#include "kit/common/TypeName.h"

namespace Mox::Common {

// The nodes that gather the component singletons, each made when it is first needed.
class SingletonHolder {
public:
    static constexpr std::string_view SingletonContainerName = "[SingletonContainer]";
    static constexpr std::string_view SceneSingletonContainerName = "[SceneSingletonContainer]";

    Engine::Node& SingletonContainer();
    Engine::Node& SceneSingletonContainer();

private:
    Engine::Ref<Engine::Node> _container;
    Engine::Ref<Engine::Node> _sceneContainer;
};

// A component of which the run has one, kept across scenes. Set it up in AwakeInternal; an override of OnDestroy or
// OnQuit calls the base. Main thread only.
template <class T>
class SingletonMono : public Engine::Component {
public:
    // Adopts an active T or makes one. Empty for good after quitting, or after any T was destroyed; and none is made
    // while a scene is being torn down.
    static Engine::Ref<T> Instance() {
        if (IsValidInstance())
            return Shared().m_Instance;
        if (!Engine::Runtime::IsRunning() || Shared().m_ShuttingDown)
            return nullptr;

        Engine::World& world = Engine::Service<Engine::World>();
        if (world.IsTearingDown())
            return nullptr;
        Shared().m_Instance = world.Find<T>();
        if (!Shared().m_Instance) {
            T& created = Engine::Node::Create().Add<T>();
            Shared().m_Instance = created;
            static_cast<SingletonMono&>(created).SetParent();
        }
        return Shared().m_Instance;
    }

    // Never finds or makes one.
    static bool IsValidInstance() {
        const SharedState* state = Engine::FindService<SharedState>();
        return state && !state->m_ShuttingDown && state->m_Instance;
    }

protected:
    // Once for each component. It may read Instance.
    virtual void AwakeInternal() {}
    virtual void SetParent() { GetNode().SetParent(&Engine::Service<SingletonHolder>().SingletonContainer()); }

    void OnCreate() override {
        GetNode().SetName(FullTypeName<T>() + " (Singleton)");
        GetNode().KeepAcrossScenes();
        AwakeInternal();
    }
    void OnDestroy() override { Shared().m_ShuttingDown = true; }
    void OnQuit() override { Shared().m_ShuttingDown = true; }

private:
    struct SharedState {
        Engine::Ref<T> m_Instance;
        bool m_ShuttingDown = false;
    };

    static SharedState& Shared() { return Engine::Service<SharedState>(); }
};

// The same for one scene: after a scene switch, Instance makes a new one.
template <class T>
class SceneSingletonMono : public SingletonMono<T> {
protected:
    void SetParent() override {
        this->GetNode().SetParent(&Engine::Service<SingletonHolder>().SceneSingletonContainer());
    }

    void OnCreate() override {
        this->GetNode().SetName(FullTypeName<T>() + " (SceneSingleton)");
        this->AwakeInternal();
    }
    void OnDestroy() override {}
};

}
