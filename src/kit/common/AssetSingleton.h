#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

#include <memory>
#include <string>

// A type's mark that says where its one asset lies: type.Mark(AssetPathAttribute{"AppConfig", true}).
struct AssetPathAttribute {
    std::string assetPath;
    // True for a built-in resource, false for a key of the catalog.
    bool resources = false;
    std::string editorAssetPath;
};

namespace SingletonAssets {

// By the type's AssetPathAttribute. An empty instance without one, or for a key that no catalog has.
std::shared_ptr<Engine::Asset> CreateAndLoad(const Engine::Type& type);
// Null when absent.
std::shared_ptr<Engine::Asset> LoadBuiltIn(const std::string& path, const Engine::Type& type);

}

// A settings asset that is loaded and initialised once. A failed load is not tried again.
template <class T>
class AssetSingleton : public Engine::Asset {
public:
    static Engine::Ref<T> Instance() {
        Initialize();
        return instance.get();
    }

    // Never loads.
    static bool IsValid() { return instance != nullptr; }

    static void Initialize() {
        if (initialized)
            return;
        instance = std::static_pointer_cast<T>(SingletonAssets::CreateAndLoad(T::StaticType()));
        initialized = true;
        if (AssetSingleton* loaded = instance.get())
            loaded->OnInitialize();
    }

    // For good: Instance is empty from now on.
    static void Release() { instance = nullptr; }

protected:
    virtual void OnInitialize() = 0;

private:
    static inline bool initialized = false;
    static inline std::shared_ptr<T> instance;
};

// The built-in resource named after T. While it is missing, every access looks again.
template <class T>
class SettingsSingleton : public Engine::Asset {
public:
    // Where tools find the built-in resources.
    static constexpr std::string_view RESOURCES_DATA_ROOT = "Assets/Resources";

    static Engine::Ref<T> Instance() {
        if (!_instance) {
            const Engine::Type& type = T::StaticType();
            _instance = std::static_pointer_cast<T>(SingletonAssets::LoadBuiltIn(std::string(type.ShortName()), type));
        }
        return _instance.get();
    }

    // Never loads.
    static bool IsValid() { return _instance != nullptr; }

private:
    static inline std::shared_ptr<T> _instance;
};
