/*
 * Shows a gauge for each enemy whose unit type has a setting, and keeps it in step with the hits
 * on that enemy. BossUI hears of a new enemy, makes a BossGauge under one of the setting's roots
 * and ties it to the unit by uid. The gauge shows the current page of potions in slots that it
 * reuses from page to page, and puts a slot out when its potion is hit. After a death or a pass it
 * waits, plays Disappear and calls back to BossUI, which destroys and forgets it.
 */
#include "game/play/hud/BossGauge.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "game/play/battle/BattleUnit.h"
#include "game/play/settings/GameSettings.h"
#include "kit/common/EngineExtension.h"

using namespace Game;
using Ostrel::AssetService;

ENGINE_DESCRIBE(BossGaugePotion::UIPotionStack) {
    ENGINE_FIELDS(ColorCount, EnabledStackList, DisableStackList);
}

ENGINE_DESCRIBE(BossGaugePotion, Engine::Component) {
    ENGINE_FIELDS(UIPotionStackList, PotionJuiceRoot, BottleRoot, Marks);
}

// Picks the layout made for the potion's number of colors: 3 colors use the entry whose ColorCount
// is 3. Without such an entry the juice and bottle are shown, but the layers stay as they were.
void BossGaugePotion::Set(Potion stackInfo) {
    _gaugePotionColorList = std::move(stackInfo);
    PotionJuiceRoot->SetActive(true);
    BottleRoot->SetActive(true);

    const int colorCount = _gaugePotionColorList->Count();
    const auto stack = std::ranges::find(UIPotionStackList, colorCount, &UIPotionStack::ColorCount);
    if (stack == UIPotionStackList.end())
        return;
    // Stops at the shorter of the two lists, so a layout with too few layers leaves the last
    // colors out.
    for (int i = 0; i < colorCount && i < std::ssize(stack->EnabledStackList); ++i)
        Paint(*stack->EnabledStackList[i], i);
    // The slot may have shown another potion before, whose layers could still be on.
    for (const auto& layer : stack->DisableStackList)
        EngineExtension::SetActive(layer, false);
}

void BossGaugePotion::Paint(Engine::Image& layer, int index) const {
    layer.Color = _gaugePotionColorList->ColorList()[index];
    Engine::Node& node = layer.GetNode();
    node.SetActive(true);

    // Marks starts at color value 1, which takes Marks[0]. Value 0 wraps round to the largest
    // index, fails the bounds test below and leaves the sprite alone.
    const auto markIndex = static_cast<std::size_t>(_gaugePotionColorList->MonsterColorList()[index]) - 1;
    auto* mark = node.ChildCount() > 0 ? node.Child(0).Get<Engine::Image>() : nullptr;
    if (mark && markIndex < Marks.size())
        mark->Sprite = Marks[markIndex];
}

// The colors stay stored, so IsMatchColorList alone cannot tell a slot that was hit from one still
// lit.
void BossGaugePotion::SetHit() {
    PotionJuiceRoot->SetActive(false);
    BottleRoot->SetActive(false);
}

bool BossGaugePotion::IsMatchColorList(const PotionStackInfo& potion) const {
    return _gaugePotionColorList && _gaugePotionColorList->IsEqualPotion(potion);
}

ENGINE_DESCRIBE(BossGauge, Engine::Component) {
    ENGINE_FIELDS(BossGaugePotionsRoot, PhaseCountText, BossGaugePotion, SeqCountUp, Disappear);
}

void BossGauge::Init(const Battle::BattleUnit& battleUnit) {
    _targetUid = battleUnit.Uid();
    // Later handlers read the page from here, since a hit event says that the page changed but not
    // what is on the new one.
    _hpSet = battleUnit.Info.HpSet;
    EngineExtension::DestoryChild(BossGaugePotionsRoot);
    // Emptied along with the root's children, so that Setup does not reuse slots that were just
    // destroyed.
    _bossGaugePotions.clear();
    Setup(_hpSet->Currenct(), _hpSet->CurrenctIndex());

    Event::OnHitEnemy::AddListener(*this, &BossGauge::OnHitEnemy);
    Event::OnEnemyPass::AddListener(*this, &BossGauge::OnEnemyPass);
}

void BossGauge::Setup(std::span<const Potion> list, int current) {
    // Slots are added but not removed: after a page of 5, a page of 3 keeps five slots and shows
    // the last two as hit. If a slot cannot be made, the page is shown with those there are.
    while (_bossGaugePotions.size() < list.size()) {
        const auto slot = AssetService::Instantiate<::BossGaugePotion>(BossGaugePotion, BossGaugePotionsRoot.Get());
        if (!slot)
            break;
        _bossGaugePotions.push_back(slot);
    }
    for (std::size_t i = 0; i < _bossGaugePotions.size(); ++i) {
        ::BossGaugePotion& slot = *_bossGaugePotions[i];
        if (i >= list.size()) {
            slot.SetHit();
            continue;
        }
        // Off and on again, which restarts the bottle's entrance.
        slot.GetNode().SetActive(false);
        slot.Set(list[i]);
        slot.GetNode().SetActive(true);
    }
    // Index 0 shows as x1 and index 2 as x3, which leaves x0 for death.
    SetLabel(current + 1);
}

void BossGauge::SetLabel(int current) {
    if (PhaseCountText)
        PhaseCountText->SetText(fmt::format("x{0}", current));
}

// An empty Ref does not match, so an event heard after its unit has gone is ignored.
bool BossGauge::IsTarget(const Engine::Ref<Battle::BattleUnit>& unit) const {
    return unit && unit->Uid() == _targetUid;
}

void BossGauge::OnHitEnemy(const Event::OnHitEnemy& onHitBoss) {
    if (!IsTarget(onHitBoss.BattleUnit))
        return;
    Engine::Log::Info("[BossGauge] OnHitBoss");
    if (onHitBoss.PotionStackInfo)
        MarkHit(*onHitBoss.PotionStackInfo);

    // A new page repaints the slots whatever MarkHit did just before. A death without a new page
    // changes only the label, to x0.
    if (onHitBoss.ChangedHpSeq)
        Setup(_hpSet->Currenct(), _hpSet->CurrenctIndex());
    else if (onHitBoss.IsDead)
        SetLabel(0);
    if (onHitBoss.ChangedHpSeq || onHitBoss.IsDead)
        SeqCountUp->Play();
    if (onHitBoss.IsDead)
        StartDisappearing();
}

// Puts out one slot, and only while more are lit than the page has potions. With 3 lit and 2 on
// the page one goes out; with 2 and 2 the display fits already, and the hit is passed over.
void BossGauge::MarkHit(const PotionStackInfo& potion) {
    // Hits are heard a frame late, so a page that was just shown may lack this potion already.
    if (std::ranges::count_if(_bossGaugePotions, &::BossGaugePotion::IsLit) <= std::ssize(_hpSet->Currenct()))
        return;
    // Searches from the back, so of two lit slots with equal potions the later one goes out first.
    const auto slot = std::find_if(_bossGaugePotions.rbegin(), _bossGaugePotions.rend(), [&](const auto& candidate) {
        return candidate->IsLit() && candidate->IsMatchColorList(potion);
    });
    if (slot != _bossGaugePotions.rend())
        (*slot)->SetHit();
}

void BossGauge::OnEnemyPass(const Event::OnEnemyPass& pass) {
    if (IsTarget(pass.BattleUnit))
        StartDisappearing();
}

void BossGauge::StartDisappearing() {
    // The flag is set and its old value tested in one step, so a second death or pass event does
    // not start the routine again.
    if (!std::exchange(_isDisappearing, true))
        StartRoutine(CoDisappear());
}

Engine::Routine BossGauge::CoDisappear() {
    co_await Engine::Delay(GameSettings::Get().BossGauge.DelayDisapear);
    // Hits heard during the delay still update the gauge. From here on it stays as it is while
    // Disappear plays.
    Event::OnHitEnemy::RemoveListener(*this);
    Event::OnEnemyPass::RemoveListener(*this);
    // Holds a Ref because the gauge may be gone by the time this is called.
    Disappear->Play([gauge = Engine::Ref(*this)] {
        if (gauge && gauge->OnDisappearCallback)
            gauge->OnDisappearCallback(gauge->_targetUid);
    });
}

namespace Game::inline UI {

ENGINE_DESCRIBE(Game::BossUI::BossGaugeSetting) {
    ENGINE_FIELDS(UNITTYPE, BossGaugeRef, BossRoots);
}

ENGINE_DESCRIBE(Game::BossUI, Engine::Component) {
    ENGINE_FIELDS(BossGaugeSettings);
}

// Takes the first root without children. With two roots and the first in use, it gives the second;
// with both in use, gauges share the first. Null means that the setting has no roots.
Engine::Node* BossUI::BossGaugeSetting::PickRoot() const {
    const auto free = std::ranges::find(BossRoots, 0, &Engine::Node::ChildCount);
    if (free != BossRoots.end())
        return free->Get();
    return BossRoots.empty() ? nullptr : BossRoots.front().Get();
}

void BossUI::Init() {
    Event::OnCreateEnemy::AddListener(*this, &BossUI::OnCreateEnemyCallback);
}

void BossUI::OnCreateEnemyCallback(const Event::OnCreateEnemy& onCreateEnemy) {
    const auto& unit = onCreateEnemy.BattleUnit;
    // One gauge for each uid: hearing of the same unit again adds none.
    if (!unit || FindGauge(unit->Uid()) != _bossGaugeContainer.end())
        return;
    // Unit types without a setting get no gauge, which is how ordinary enemies are passed over.
    const auto setting = std::ranges::find(BossGaugeSettings, unit->EnemyData().UnitType, &BossGaugeSetting::UNITTYPE);
    if (setting == BossGaugeSettings.end())
        return;

    Engine::Log::Info("[BossUI] OnCreateBoss");
    const auto gauge = AssetService::Instantiate<BossGauge>(setting->BossGaugeRef, setting->PickRoot());
    if (!gauge)
        return;
    gauge->Init(*unit);
    gauge->OnDisappearCallback = [self = Engine::Ref(*this)](int uid) {
        if (self)
            self->OnEndCallback(uid);
    };
    _bossGaugeContainer.push_back(gauge);
}

void BossUI::OnEndCallback(int uid) {
    const auto gauge = FindGauge(uid);
    if (gauge == _bossGaugeContainer.end())
        return;
    // A gauge left under its root would keep PickRoot from seeing that root as free.
    EngineExtension::DettachAndDestory((*gauge)->GetNode());
    _bossGaugeContainer.erase(gauge);
}

}
