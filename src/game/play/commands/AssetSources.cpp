/*
 * Turns a command's asset source into a node and gives that node back later. The Get methods work
 * out a key, and GetorCreateAsset makes the node from it. The key travels with the node in the
 * result, because GiveBack needs it to find the pool.
 */
#include "game/play/commands/AssetSources.h"

#include "engine/core/Describe.h"
#include "kit/assets/AssetObjectPoolManager.h"
#include "kit/assets/AssetService.h"

namespace Game::Command {

ENGINE_DESCRIBE(Game::Command::IAssetRef, Engine::Object) {}

ENGINE_DESCRIBE(Game::Command::FromRef, IAssetRef) {
    ENGINE_FIELDS(AssetRef);
}

ENGINE_DESCRIBE(Game::Command::FromRefCondition, IAssetRef) {
    ENGINE_FIELDS(Key, TrueRef, FalseRef);
}

ENGINE_DESCRIBE(Game::Command::FromKey, IAssetRef) {
    ENGINE_FIELDS(Key);
}

ENGINE_DESCRIBE(Game::Command::FromCache, IAssetRef) {
    ENGINE_FIELDS(Key);
}

// Asking for the pools' instance would make a new one in a scene that is going down.
void AssetCreateResult::GiveBack() {
    // A false from Release sends the node to Destroy. The result is emptied afterwards, so a
    // second call does nothing.
    const bool pooled =
        Go && AssetObjectPoolManager::IsValidInstance() && AssetObjectPoolManager::Instance()->Release(Key, Go);
    if (Go && !pooled)
        Go->Destroy();
    *this = {};
}

AssetCreateResult AssetgRefBase::GetorCreateAsset(Ostrel::AssetKey key, const CommandContext& context) {
    if (key.RuntimeKey().empty())
        return {};
    // Without a pool manager, creation falls back to plain instantiation even when pooling is on.
    const auto pools = context.UsePooling() ? AssetObjectPoolManager::Instance() : nullptr;
    return {key, pools ? pools->Get(key) : Ostrel::AssetService::Instantiate(key)};
}

AssetCreateResult FromRef::Get(const CommandContext& context) const {
    return GetorCreateAsset(AssetRef, context);
}

AssetCreateResult FromRefCondition::Get(const CommandContext& context) const {
    // An absent Key reads as false and so picks FalseRef.
    return GetorCreateAsset(context.GetBool(Key) ? TrueRef : FalseRef, context);
}

AssetCreateResult FromKey::Get(const CommandContext& context) const {
    return GetorCreateAsset(Key, context);
}

AssetCreateResult FromCache::Get(const CommandContext& context) const {
    const std::any entry = context.GetObject(Key);
    // Null when the key is absent or holds another type, even a const char*. The pointer refers
    // into entry, which must outlive it.
    const auto* address = std::any_cast<std::string>(&entry);
    return address ? GetorCreateAsset(*address, context) : AssetCreateResult();
}

}
