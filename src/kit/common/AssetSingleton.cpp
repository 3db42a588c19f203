#include "kit/common/AssetSingleton.h"

#include "engine/content/Content.h"

namespace SingletonAssets {
namespace {

const AssetPathAttribute* FindAssetPath(const Engine::Type& type) {
    if (const auto* path = type.Marks.Find<AssetPathAttribute>())
        return path;
    const Engine::Type* base = type.As<Engine::Shape::Record>()->Base;
    return base ? FindAssetPath(*base) : nullptr;
}

}

std::shared_ptr<Engine::Asset> CreateAndLoad(const Engine::Type& type) {
    const AssetPathAttribute* path = FindAssetPath(type);
    if (path && path->resources)
        return LoadBuiltIn(path->assetPath, type);
    if (path && !Engine::Content::Get().Locate(path->assetPath, &type).empty())
        return Engine::Content::Get().Load(path->assetPath, type);
    return std::static_pointer_cast<Engine::Asset>(type.CreateObject());
}

std::shared_ptr<Engine::Asset> LoadBuiltIn(const std::string& path, const Engine::Type& type) {
    return Engine::Content::Get().LoadBuiltIn(path, type);
}

}
