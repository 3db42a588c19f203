#pragma once

#include "engine/animation/SequenceController.h"
#include "engine/core/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/play/events/GameEvents.h"

// One potion that a boss needs.
class BossGaugePotion final : public Engine::Component {
public:
    ENGINE_OBJECT(BossGaugePotion);

    // How the bottle looks with that many colours.
    struct UIPotionStack {
        ENGINE_RECORD(UIPotionStack);
        int ColorCount = 0;
        // From the bottom up. An image below one of these shows its colour's mark.
        std::vector<Engine::Ref<Engine::Image>> EnabledStackList;
        std::vector<Engine::Ref<Engine::Image>> DisableStackList;
    };

    void Set(Game::Potion stackInfo);
    void SetHit();
    bool IsLit() const { return PotionJuiceRoot->IsActive(); }
    bool IsMatchColorList(const Game::PotionStackInfo& potion) const;

    std::vector<UIPotionStack> UIPotionStackList;
    Engine::Ref<Engine::Node> PotionJuiceRoot;
    Engine::Ref<Engine::Node> BottleRoot;
    // By MonsterColorType, from Blue.
    std::vector<std::shared_ptr<Engine::Sprite>> Marks;

private:
    void Paint(Engine::Image& layer, int index) const;

    Game::Potion _gaugePotionColorList;
};

// The page of potions that one boss needs now, and how many pages it has left.
class BossGauge final : public Engine::Component {
public:
    ENGINE_OBJECT(BossGauge);

    void Init(const Game::Battle::BattleUnit& battleUnit);
    // `current` is the page's index.
    void Setup(std::span<const Game::Potion> list, int current);
    void SetLabel(int current);
    int TargetUid() const { return _targetUid; }

    Engine::Ref<Engine::Node> BossGaugePotionsRoot;
    Engine::Ref<Engine::Label> PhaseCountText;
    Engine::AssetRef BossGaugePotion;
    Engine::Ref<Engine::SequenceController> SeqCountUp;
    Engine::Ref<Engine::SequenceController> Disappear;
    std::function<void(int uid)> OnDisappearCallback;

private:
    bool IsTarget(const Engine::Ref<Game::Battle::BattleUnit>& unit) const;
    void OnHitEnemy(const Game::Event::OnHitEnemy& onHitBoss);
    void OnEnemyPass(const Game::Event::OnEnemyPass& pass);
    void MarkHit(const Game::PotionStackInfo& potion);
    void StartDisappearing();
    Engine::Routine CoDisappear();

    int _targetUid = 0;
    std::shared_ptr<const Game::PotionStackInfoSet> _hpSet;
    std::vector<Engine::Ref<::BossGaugePotion>> _bossGaugePotions;
    bool _isDisappearing = false;
};

namespace Game::inline UI {

// Gives each enemy of the listed types a gauge, for as long as it is on the field.
class BossUI final : public Engine::Component {
public:
    ENGINE_OBJECT(BossUI);

    struct BossGaugeSetting {
        ENGINE_RECORD(BossGaugeSetting);
        // The first that is free, or else the first.
        Engine::Node* PickRoot() const;

        ::UNITTYPE UNITTYPE{};
        Engine::AssetRef BossGaugeRef;
        std::vector<Engine::Ref<Engine::Node>> BossRoots;
    };

    void Init();

    std::vector<BossGaugeSetting> BossGaugeSettings;

private:
    void OnCreateEnemyCallback(const Event::OnCreateEnemy& onCreateEnemy);
    void OnEndCallback(int uid);
    auto FindGauge(int uid) { return std::ranges::find(_bossGaugeContainer, uid, &BossGauge::TargetUid); }

    std::vector<Engine::Ref<BossGauge>> _bossGaugeContainer;
};

}
