#pragma once

#include "game/data/tables/Records.h"

#include <map>

namespace Game {

namespace Battle {
class ItemSkillContorller;
}

class ComboCache {
public:
    ComboCache() = default;
    ComboCache(int combo, int comboStack, int requireCombo)
        : ComboStack(comboStack), RequrieCombo(requireCombo), _combo(combo) {}

    int Combo() const { return _combo; }
    // A lower count breaks the run of hits.
    void SetCombo(int combo);
    // Turns a full combo into one charge of the special shot.
    void IncStack();

    // Hits in a row, across charges.
    int AccumCombo = 0;
    int ComboStack = 0;
    int RequrieCombo = 0;

private:
    int _combo = 0;
};

// One item's cool-down, as its button shows it.
struct SkillCache {
    float Progress = 0;
    bool IsCoolDown = false;
};

class ItemSkillCache {
public:
    ItemSkillCache() = default;
    explicit ItemSkillCache(const Battle::ItemSkillContorller& controller);

    void Visit(const Battle::ItemSkillContorller& controller);
    // Slots count from 1.
    const SkillCache* GetCache(int id) const;

private:
    std::vector<SkillCache> _container;
};

// The items used in this play.
class ActionLogCache {
public:
    void OnUseItem(ITEMTYPE itemType) { ++_useItemContainer[itemType]; }
    int GetUseCount(ITEMTYPE itemType) const;
    int GetUseTotalCount() const;

private:
    std::map<ITEMTYPE, int> _useItemContainer;
};

// What all parts of one play share, in the router's cache slot.
struct GameCache {
    // Throws between the start of a game scene and its play's Init.
    static GameCache& Current();

    // Never negative.
    float GetRemainTimeSec() const;

    Game::ActionLogCache ActionLogCache;
    // The time limit; 0 is none.
    float StageTime = 0;
    float GameTimer = 0;
    // Won back by drops.
    float AddtionalTime = 0;
    Row<StageDataTableRecord> StageData;
    Game::ComboCache ComboCache;
    Game::ItemSkillCache ItemSkillCache;
};

}
