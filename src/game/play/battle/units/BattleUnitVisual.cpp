/*
 * Builds an enemy's picture, dresses it by unit type, and takes it apart again. Initialize must
 * come first, since the other steps use its Facade and its copy of the stock. Each decoration is
 * remembered with its asset key, so that it can return to the pool it came from. OnDead may strip
 * the decorations early; Release then returns what is left and resets the object for another life.
 */
#include "game/play/battle/units/BattleUnitVisual.h"

#include "engine/core/Log.h"
#include "engine/core/TypeOf.h"
#include "game/play/battle/units/BattleFacade.h"
#include "game/play/battle/units/Unit_Reward_Item.h"
#include "game/play/settings/GameSettings.h"
#include "game/play/settings/ItemSettings.h"
#include "game/play/visuals/SceneEffects.h"
#include "kit/assets/AssetObjectPoolManager.h"
#include "kit/common/EngineExtension.h"

namespace Game::Battle {
namespace {

using MonsterColorTypeHelper::ToSkinEnum;

bool UsePooling() {
    return GameSettings::Get().UsePooling.BattleUnit;
}

}

BattleUnitVisual::Created BattleUnitVisual::Create(const Engine::AssetRef& assetRef, Engine::Node* root) {
    // A pivot that the skeleton lacks arrives here as a null root and gives an empty result, which
    // callers must expect.
    if (!assetRef.IsValid() || !root)
        return {};
    if (!UsePooling())
        return {assetRef, Ostrel::AssetService::Instantiate(assetRef, root)};

    const Engine::Ref<Engine::Node> node = AssetObjectPoolManager::Instance()->Get(assetRef, root);
    // It still has the tilt of the bone that it last hung on.
    if (node)
        node->SetRotation(glm::vec3(0));
    return {assetRef, node};
}

void BattleUnitVisual::GiveBack(const Created& created) {
    // The pool is tried first. If pooling is off or the pool does not take the node, the node is
    // destroyed, so it is never left behind.
    if (created.Go && !(UsePooling() && AssetObjectPoolManager::Instance()->Release(created.Key, created.Go)))
        EngineExtension::DettachAndDestory(created.Go);
}

void BattleUnitVisual::Initialize(const Engine::AssetRef& assetRef, Engine::Node& root, const BattleUnitStock& info) {
    Info = info;
    root.SetPosition(glm::vec3(0));
    FacadeGo = Create(assetRef, &root);
    if (!FacadeGo.Go) {
        Engine::Log::Error("[BattleUnitVisual] {} has no picture.", Info.UnitSetting->Address());
        // The key stays empty because this node came from no asset. It still gets a facade below,
        // so later calls through Facade have an object to land on.
        FacadeGo = {{}, Engine::Node::Create("Missing", &root)};
    }
    // A pooled picture may carry the facade from its last life, and a second one must not be
    // added.
    Facade = FacadeGo.Go->GetOrAdd<BattleFacade>();
    // Has to precede Dress, which asks the facade for skins and pivots.
    Facade->Open({});
    Dress();
}

void BattleUnitVisual::Dress() {
    const Potion first = Info.HpSet->CurrenctAt(0);
    // Layer 0 is the bottom. With a potion of two layers, color(2) is None and a vehicle's rider
    // gets no helmet; with no potion at all, each layer is None.
    const auto color = [&](int layer) {
        return first && layer < first->Count() ? first->MonsterColorList()[layer] : MonsterColorType::None;
    };

    const std::string& body = SpineAnim::GetBaseName();
    // Layers are handed out from the ground up: a vehicle takes layer 0, its rider 1 and the
    // helmet 2, while an armored enemy on foot takes 0 for the body and 1 for the helmet.
    switch (Info.EnemyData->UnitType) {
    case UNITTYPE::VEHICLE:
        SetSkin(body, color(1));
        SetVehicle(color(0));
        SetHelmet(color(2));
        _removeDecoOnDead = true;
        break;
    case UNITTYPE::ARMORED:
        SetSkin(body, color(0));
        SetHelmet(color(1));
        _removeDecoOnDead = true;
        break;
    case UNITTYPE::ELITE:
        Facade->SetSkin(body, "");
        break;
    case UNITTYPE::BOSS:
        SetSkin(body, color(0));
        break;
    case UNITTYPE::BONUS:
        // The removal flag stays false here, so the sprites and the badge outlast OnDead and go
        // only in Release.
        SetSkin(body, color(0));
        SetSkinBottomSprite(color(0), PivotName::Top);
        SetSkinTopSprite(color(1), PivotName::Bottom);
        SetRewardBadge();
        break;
    }
}

void BattleUnitVisual::SetSkin(std::string_view objName, MonsterColorType color) {
    // None keeps the skin as it is. Otherwise the enumerator's name is the skin's name, so
    // renaming one in ColorSkinEnum breaks the match with the skeleton.
    if (color != MonsterColorType::None)
        Facade->SetSkin(objName, Engine::EnumName(ToSkinEnum(color)));
}

void BattleUnitVisual::SetVehicle(MonsterColorType color) {
    SetSkin(SpineAnim::GetVehicleName(), color);
}

void BattleUnitVisual::SetHelmet(MonsterColorType color) {
    if (color == MonsterColorType::None)
        return;
    if (const auto* armor = Info.UnitSetting->GetArmorAsset(ToSkinEnum(color)))
        Decorate(armor->Prefab, PivotName::Head);
    else
        Engine::Log::Error("Not Found Helmet : {}", Engine::EnumName(color));
}

void BattleUnitVisual::SetSkinBottomSprite(MonsterColorType color, std::string_view transformName) {
    SetSkinSprite(Info.UnitSetting->GetVehicleAsset(ToSkinEnum(color)), color, transformName);
}

void BattleUnitVisual::SetSkinTopSprite(MonsterColorType color, std::string_view transformName) {
    SetSkinSprite(Info.UnitSetting->GetArmorAsset(ToSkinEnum(color)), color, transformName);
}

void BattleUnitVisual::SetSkinSprite(const BattleUnitSetting::Decoration* entry, MonsterColorType color,
                                     std::string_view transformName) {
    // The pivot is checked first: a skeleton without it is passed over silently, while a missing
    // entry for the colour is logged.
    const Engine::Node* root = Facade->GetPivot(transformName);
    if (!root)
        return;
    if (!entry)
        return Engine::Log::Error("Not Found {} : {}", transformName, Engine::EnumName(color));

    const Engine::Node* sprite = Decorate(entry->Prefab, transformName);
    // Links the pivot's colour proxy to the new sprite. ReleaseDeco has to cut this link again.
    if (auto* proxy = root->Get<SpriteColorProxy>(); proxy && sprite)
        proxy->TargetSprite = sprite->Get<Engine::SpriteRenderer>();
}

void BattleUnitVisual::SetRewardBadge() {
    const Engine::Node* node = Info.RewardData ? Decorate(ItemSettings::Get().RewardItemRef, PivotName::Item) : nullptr;
    if (auto* badge = node ? node->Get<Unit_Reward_Item>() : nullptr)
        badge->Init(Info.RewardData->StageRewardType, Info.RewardData->Amount);
}

Engine::Node* BattleUnitVisual::Decorate(const Engine::AssetRef& assetRef, std::string_view pivot) {
    // Recorded even when nothing was created, which ReleaseDeco allows for. The returned pointer
    // may be null, and the node stays owned by the list.
    return _createdAssets.emplace_back(Create(assetRef, Facade->GetPivot(pivot))).Go.Get();
}

void BattleUnitVisual::OnDead() {
    if (_removeDecoOnDead)
        ReleaseDeco();
}

void BattleUnitVisual::ReleaseDeco() {
    for (const Created& decoration : _createdAssets) {
        // Its pivot must not go on tinting a sprite that another enemy wears.
        const Engine::Node* pivot = decoration.Go ? decoration.Go->Parent() : nullptr;
        // Done before GiveBack, which may move the node away from the parent that is needed to
        // find the proxy.
        if (auto* proxy = pivot ? pivot->Get<SpriteColorProxy>() : nullptr)
            proxy->TargetSprite = nullptr;
        GiveBack(decoration);
    }
    _createdAssets.clear();
}

void BattleUnitVisual::Release() {
    // Decorations hang below the picture, so they go first; otherwise they would travel into the
    // pool with it and turn up on its next wearer.
    ReleaseDeco();
    GiveBack(FacadeGo);
    *this = {};
}

}
