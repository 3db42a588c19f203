/*
 * Creates nodes for a command set, in the scene or on the UI. OnStart makes the node through the
 * record's asset source, files it in the context and places it. The command then lasts for its
 * Duration, while the node stays until OnFinalize gives it back.
 */
#include "game/play/commands/CreateCommands.h"

#include "engine/core/Describe.h"
#include "engine/ui/UiRect.h"
#include "game/play/GameInstance.h"
#include "game/play/hud/GameUI.h"
#include "game/play/visuals/SceneEffects.h"
#include "kit/common/EngineExtension.h"

namespace Game::Command {
namespace {

// Compares the squared length, so vectors shorter than 0.00001 count as zero.
bool IsZero(glm::vec3 vector) {
    return glm::dot(vector, vector) < 1e-10f;
}

float AngleFromUp(glm::vec2 direction) {
    const float length = glm::length(direction);
    // The length test avoids dividing by zero, and the clamp keeps rounding from pushing acos out
    // of its domain. A direction of (-1, 1) gives 45.
    return length < 1e-15f ? 0 : glm::degrees(std::acos(Engine::Clamp(direction.y / length, -1.0f, 1.0f)));
}

AssetCreateResult Create(const CreateAssetData& data, CommandContext& context) {
    // The throw is caught by the executor, which logs it and moves on to the next command.
    if (!data.AssetRef)
        throw std::invalid_argument("AssetRef is missing");
    AssetCreateResult result = data.AssetRef->Get(context);
    if (result.Go && data.SceneObjectKey != SceneObjectKey::None)
        context.AddSceneObject(data.SceneObjectKey, *result.Go);
    return result;
}

}

ENGINE_DESCRIBE(Game::Command::CreateAssetData, ICommandData) {
    ENGINE_FIELDS(AssetRef, SceneObjectKey, Duration, Offset, Rotation, Scale);
}

ENGINE_DESCRIBE(Game::Command::CreateAsset, CreateAssetData) {
    ENGINE_FIELDS(Position, UseDirectionAngle);
}

ENGINE_DESCRIBE(Game::Command::CreateAssetUI, CreateAssetData) {}

void CreateAssetExecute::OnStart() {
    // Set first, so a command whose asset could not be made still takes its time. A Duration of 1
    // with steps of 0.5 ends on the third update.
    Delay = Data->Duration;
    // Read before Create files the new node, so the position comes from the context as earlier
    // commands left it.
    const glm::vec3 position = Data->Position ? Data->Position->Get(*Context) : TrsPosition().Get(*Context);
    _assetData = Create(*Data, *Context);
    Engine::Node* node = _assetData.Go.Get();
    if (!node)
        return;

    node->SetParent(Context->Root(), Engine::Keep::World);
    node->SetWorldPosition(position + Data->Offset);
    node->SetWorldRotation(Data->Rotation);
    node->SetScale(IsZero(Data->Scale) ? glm::vec3(1) : Data->Scale);
    if (Data->UseDirectionAngle) {
        // Measured from the final position, Offset included. The x and y rotation become 0; a
        // Rotation.z of 10 and an angle of 45 give 55.
        const float angle = AngleFromUp(Context->Target->GetPosition() - node->WorldPosition());
        node->SetWorldRotation({0, 0, Data->Rotation.z + angle});
    }
}

void CreateAssetUIExecute::OnStart() {
    Delay = Data->Duration;
    _assetData = Create(*Data, *Context);
    Engine::Node* node = _assetData.Go.Get();
    if (!node)
        return;

    node->SetParent(Context->UIRoot() ? Context->UIRoot() : GameInstance::Current().GameUI->FxRoot.Get());
    if (auto* rect = node->Get<Engine::UiRect>())
        EngineExtension::SetInit(*rect);
    // Unlike in CreateAssetExecute, zero values here leave the node as it is.
    if (!IsZero(Data->Offset))
        node->SetWorldPosition(node->WorldPosition() + Data->Offset);
    if (!IsZero(Data->Rotation))
        node->SetWorldRotation(Data->Rotation);
    if (!IsZero(Data->Scale))
        node->SetScale(Data->Scale);
    _player = node->Get<SequencePlayer>();
    if (_player)
        _player->PlayForward();
}

void CreateAssetUIExecute::OnEnd() {
    // Nothing waits for the backward play: it runs on beside later commands and the expire delay.
    if (_player)
        _player->PlayBackward();
}

}
