#pragma once

#include "game/play/battle/units/BattleUnitSetting.h"
#include "game/play/battle/units/BattleUnitStock.h"
#include "kit/assets/AssetKey.h"

namespace Game::Battle {

// An enemy's picture for one life, dressed in the colours of the first potion that it needs, from the bottom up.
class BattleUnitVisual {
public:
    // A picture that cannot be made is logged, and leaves an unseen enemy that still walks and can be hit.
    void Initialize(const Engine::AssetRef& assetRef, Engine::Node& root, const BattleUnitStock& info);
    void OnDead();
    void Release();

    Engine::Ref<BattleFacade> Facade;

private:
    struct Created {
        Ostrel::AssetKey Key;
        Engine::Ref<Engine::Node> Go;
    };

    static Created Create(const Engine::AssetRef& assetRef, Engine::Node* root);
    static void GiveBack(const Created& created);

    void Dress();
    void SetSkin(std::string_view objName, MonsterColorType color);
    void SetHelmet(MonsterColorType color);
    void SetVehicle(MonsterColorType color);
    void SetSkinBottomSprite(MonsterColorType color, std::string_view transformName);
    void SetSkinTopSprite(MonsterColorType color, std::string_view transformName);
    void SetSkinSprite(const BattleUnitSetting::Decoration* entry, MonsterColorType color,
                       std::string_view transformName);
    void SetRewardBadge();
    Engine::Node* Decorate(const Engine::AssetRef& assetRef, std::string_view pivot);
    void ReleaseDeco();

    BattleUnitStock Info;
    Created FacadeGo;
    bool _removeDecoOnDead = false;
    std::vector<Created> _createdAssets;
};

}
