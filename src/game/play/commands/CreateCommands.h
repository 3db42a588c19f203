#pragma once

#include "game/play/commands/AssetSources.h"
#include "game/play/commands/CommandData.h"
#include "game/play/commands/ValueSources.h"

namespace Game {
class SequencePlayer;
}

// Commands that create something, which stays until the whole set is released. Each lasts for its Duration.
namespace Game::Command {

struct CreateAssetData : ICommandData {
    ENGINE_OBJECT(CreateAssetData);

    std::shared_ptr<IAssetRef> AssetRef;
    // Later commands find the new node under it.
    Command::SceneObjectKey SceneObjectKey{};
    float Duration = 0;
    glm::vec3 Offset{0};
    glm::vec3 Rotation{0};
    // Zero is the normal size.
    glm::vec3 Scale{0};

protected:
    CreateAssetData() = default;
};

// Under the context's root.
struct CreateAsset final : CreateAssetData {
    ENGINE_OBJECT(CreateAsset);

    std::shared_ptr<IPositionGetter> Position = std::make_shared<TrsPosition>();
    // Also turns it left, by the angle between straight up and the way to the target.
    bool UseDirectionAngle = false;
};

// On the in-game page.
struct CreateAssetUI final : CreateAssetData {
    ENGINE_OBJECT(CreateAssetUI);
};

class CreateAssetExecute final : public TimedExecute<CreateAsset> {
    void OnStart() override;
    void OnFinalize() override { _assetData.GiveBack(); }

    AssetCreateResult _assetData;
};

class CreateAssetUIExecute final : public TimedExecute<CreateAssetUI> {
    void OnStart() override;
    void OnEnd() override;
    void OnFinalize() override { _assetData.GiveBack(); }

    AssetCreateResult _assetData;
    Engine::Ref<SequencePlayer> _player;
};

}
