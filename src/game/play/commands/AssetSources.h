#pragma once

#include "game/play/commands/CommandContext.h"
#include "kit/assets/AssetKey.h"

// Where a command gets the thing that it creates.
namespace Game::Command {

struct AssetCreateResult {
    // Back to its pool if it came from one, else destroyed.
    void GiveBack();

    Ostrel::AssetKey Key;
    Engine::Ref<Engine::Node> Go;
};

struct IAssetRef : Engine::Object {
    ENGINE_OBJECT(IAssetRef);
    virtual AssetCreateResult Get(const CommandContext& context) const = 0;
};

struct AssetgRefBase : IAssetRef {
protected:
    static AssetCreateResult GetorCreateAsset(Ostrel::AssetKey key, const CommandContext& context);
};

struct FromRef final : AssetgRefBase {
    ENGINE_OBJECT(FromRef);
    AssetCreateResult Get(const CommandContext& context) const override;

    Engine::AssetRef AssetRef;
};

struct FromRefCondition final : AssetgRefBase {
    ENGINE_OBJECT(FromRefCondition);
    AssetCreateResult Get(const CommandContext& context) const override;

    BoolKey Key{};
    Engine::AssetRef TrueRef;
    Engine::AssetRef FalseRef;
};

struct FromKey final : AssetgRefBase {
    ENGINE_OBJECT(FromKey);
    AssetCreateResult Get(const CommandContext& context) const override;

    std::string Key;
};

// The address that the requester put into the context.
struct FromCache final : AssetgRefBase {
    ENGINE_OBJECT(FromCache);
    AssetCreateResult Get(const CommandContext& context) const override;

    ObjectKey Key{};
};

}
