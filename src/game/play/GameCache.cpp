/*
 * Keeps the figures that the parts of one play share: combo, item cool-downs, item uses and time.
 * GameInstance puts a new cache into the event router for each play, and Current reads it from
 * there.
 */
#include "game/play/GameCache.h"

#include "game/play/battle/skills/ItemSkillContorller.h"
#include "game/play/events/EventRouter.h"

namespace Game {

void ComboCache::SetCombo(int combo) {
    // An equal count also adds a hit; only a drop resets the run.
    AccumCombo = combo < _combo ? 0 : AccumCombo + 1;
    _combo = combo;
}

void ComboCache::IncStack() {
    ++AccumCombo;
    // Set directly, since SetCombo(0) would take the drop for a miss. From a run of 9 this gives
    // 10, and SetCombo(1) then gives 11.
    _combo = 0;
    ++ComboStack;
}

ItemSkillCache::ItemSkillCache(const Battle::ItemSkillContorller& controller)
    : _container(controller.SkillController.size()) {}

void ItemSkillCache::Visit(const Battle::ItemSkillContorller& controller) {
    // The slots were sized in the constructor, so a default-made cache copies nothing, and at()
    // throws if the controller now has fewer.
    for (std::size_t slot = 0; slot < _container.size(); ++slot) {
        const auto& coolDown = controller.SkillController.at(slot).CoolDown;
        _container[slot] = {coolDown.Progress(), coolDown.IsInCoolDown()};
    }
}

const SkillCache* ItemSkillCache::GetCache(int id) const {
    // Id 1 is the first element; 0 or an id past the end gives null.
    return id >= 1 && id <= std::ssize(_container) ? &_container[id - 1] : nullptr;
}

int ActionLogCache::GetUseCount(ITEMTYPE itemType) const {
    const auto entry = _useItemContainer.find(itemType);
    return entry == _useItemContainer.end() ? 0 : entry->second;
}

int ActionLogCache::GetUseTotalCount() const {
    int total = 0;
    for (const auto& [_, count] : _useItemContainer)
        total += count;
    return total;
}

GameCache& GameCache::Current() {
    const std::shared_ptr<GameCache>& cache = EventRouter::GetCache<GameCache>();
    if (!cache)
        throw Engine::EmptyRefError();
    return *cache;
}

float GameCache::GetRemainTimeSec() const {
    // 60 + 5 - 62.5 leaves 2.5 seconds. A stage without a limit can give 0 too, so 0 alone doesn't
    // mean that time ran out.
    const float remaining = StageTime + AddtionalTime - GameTimer;
    return remaining > 0 ? remaining : 0;
}

}
