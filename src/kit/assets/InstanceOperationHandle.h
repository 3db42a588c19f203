#pragma once

#include "engine/content/Template.h"
#include "kit/assets/AssetErrors.h"
#include "kit/assets/AssetOperation.h"

namespace Ostrel {

// A copy of the template, as its root node or as the root's component T. Without that component it makes none.
template <class T>
Engine::Ref<T> MakeCopy(const std::shared_ptr<Engine::Template>& original, AssetKey key,
                        const Engine::Placement& placement) {
    if (!original)
        return nullptr;
    if constexpr (std::is_same_v<T, Engine::Node>) {
        return original->Instantiate(placement);
    } else {
        if (original->Has<T>())
            return original->Instantiate(placement).Get<T>();
        Report(ComponentNotFoundException(key, typeid(T)));
        return nullptr;
    }
}

// An instantiation that may have to wait for its template; await it for the copy. An empty one gives none at once.
template <class T = Engine::Node>
class InstanceOperationHandle {
public:
    InstanceOperationHandle() = default;
    InstanceOperationHandle(IAssetOperationHandle<Engine::Template> load, const Engine::Placement& placement)
        : TemplateLoadHandle(load), _task(GetResult(load, placement)) {
        if (load->IsDone())
            _result = _task.Result();
    }

    // Only when the template was there already; a later copy comes through the task alone.
    Engine::Ref<T> Result() const { return _result; }
    Engine::Task<Engine::Ref<T>> Task() const { return _task; }
    auto GetAwaiter() const { return _task.operator co_await(); }
    auto operator co_await() const { return GetAwaiter(); }

    IAssetOperationHandle<Engine::Template> TemplateLoadHandle;

private:
    static Engine::Task<Engine::Ref<T>> GetResult(IAssetOperationHandle<Engine::Template> load,
                                                  Engine::Placement placement) {
        const Engine::Ref<Engine::Node> parent = placement.Parent;
        if (!load->IsDone())
            co_await load;
        if (placement.Parent && !parent)
            co_return nullptr;
        co_return MakeCopy<T>(load.Result(), load->Key(), placement);
    }

    Engine::Task<Engine::Ref<T>> _task;
    Engine::Ref<T> _result;
};

} // namespace Ostrel
