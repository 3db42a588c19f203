#pragma once

#include "game/play/potion/MonsterColorType.h"

#include <memory>
#include <span>
#include <vector>

namespace Game::inline Common {

// A potion: colours in the order they were poured, from the bottom up.
class PotionStackInfo {
public:
    PotionStackInfo() = default;
    PotionStackInfo(std::initializer_list<MonsterColorType> colors);

    const std::vector<MonsterColorType>& MonsterColorList() const { return _colors; }
    // How each entry is drawn.
    const std::vector<Engine::Color>& ColorList() const { return _uiColors; }
    int Count() const { return static_cast<int>(_colors.size()); }

    void AddStack(MonsterColorType color);
    void AddStack(Engine::Color color);
    bool Contains(MonsterColorType color) const;
    bool Contains(Engine::Color color) const;
    void Clear();

    bool IsEqualPotion(const PotionStackInfo& other) const { return _colors == other._colors; }
    friend bool operator==(const PotionStackInfo& l, const PotionStackInfo& r) { return l.IsEqualPotion(r); }

private:
    std::vector<MonsterColorType> _colors;
    std::vector<Engine::Color> _uiColors;
};

// A finished potion. Shots, events and gauges keep it after its enemy has let go. Compare what it points to.
using Potion = std::shared_ptr<const PotionStackInfo>;

// The potions that an enemy needs, in pages. Play starts on the last page and moves down to page 0.
class PotionStackInfoSet {
public:
    static constexpr int DefaultDivCount = 5;

    PotionStackInfoSet(std::span<const Potion> dataList, int divCount);

    int CurrenctIndex() const { return _currenctIndex; }
    int TotalCount() const { return static_cast<int>(_stackDict.size()); }

    // Empty, with a logged error, when there is no such page.
    std::span<const Potion> Currenct() const;
    Potion CurrenctAt(int index) const;
    bool IsCurrenctEmpty() const { return Currenct().empty(); }
    bool ExistNext() const { return _currenctIndex > 0; }
    void Next() { --_currenctIndex; }

    Potion FindCurrenct(const PotionStackInfo& potion) const;
    bool InCurrenct(const PotionStackInfo& potion) const { return FindCurrenct(potion) != nullptr; }
    bool RemoveCurrenct(const PotionStackInfo& potion);

    // The next potions due, up to count: each page from its end, then the page below.
    std::vector<Potion> TryGetStackInfo(int count) const;

    // Drops every potion. The pages stay, empty, for whoever still holds the set.
    void Release();

private:
    std::vector<std::vector<Potion>> _stackDict;
    int _currenctIndex = -1;
};

}
