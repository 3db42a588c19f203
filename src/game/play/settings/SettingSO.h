#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/World.h"
#include "kit/assets/AssetService.h"

#include <fmt/core.h>

namespace Game {

// A tuning asset, found by its type's name and loaded once a scene.
template <class T>
class SettingSO : public Engine::Asset {
public:
    // Good until the scene ends. An asset that fails to load is reported once a scene, and reads as the code's defaults
    // so that the play can still end.
    static const T& Get() { return _instance ? *_instance : Load(); }

private:
    static const T& Load() {
        static const auto& defaults = *new T();
        static int failedInScene = -1;

        const int scene = Engine::Service<Engine::World>().ActiveScene().Id;
        if (failedInScene != scene) {
            const std::string key =
                fmt::format("Assets/ResAddressables/3.GameScene/SO/{0}.asset", T::StaticType().ShortName());
            _instance = Ostrel::AssetService::LoadAsset<T>(key).get();
            failedInScene = _instance ? -1 : scene;
        }
        return _instance ? *_instance : defaults;
    }

    static inline Engine::Ref<const T> _instance;
};

// One of many assets of a type, found by a path pattern and a name.
template <class T>
class DataSetSO : public Engine::Asset {
public:
    // Null when it fails to load.
    static std::shared_ptr<T> Get(std::string_view path, std::string_view name) {
        return Ostrel::AssetService::LoadAsset<T>(fmt::format(fmt::runtime(path), name));
    }
};

}
