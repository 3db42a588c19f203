/*
 * Stores a potion as two parallel colour lists, and splits an enemy's potions into pages that are
 * used up from the last to the first. Lookups and removals work on the current page only, while
 * the preview also reads the pages below it.
 */
#include "game/play/potion/PotionStackInfo.h"

#include "engine/core/Log.h"
#include "game/play/settings/GameSettings.h"

#include <algorithm>

namespace Game::inline Common {

PotionStackInfo::PotionStackInfo(std::initializer_list<MonsterColorType> colors) {
    for (const MonsterColorType color : colors)
        AddStack(color);
}

// Both lists must grow together, as an index stands for the same layer in each.
void PotionStackInfo::AddStack(MonsterColorType color) {
    _colors.push_back(color);
    _uiColors.push_back(GameSettings::ToUIColor(color));
}

void PotionStackInfo::AddStack(Engine::Color color) {
    // A drawn colour missing from the settings is stored as None, but the second list keeps it as
    // given.
    _colors.push_back(GameSettings::ToMonsterColor(color));
    _uiColors.push_back(color);
}

bool PotionStackInfo::Contains(MonsterColorType color) const {
    return std::ranges::count(_colors, color) != 0;
}

bool PotionStackInfo::Contains(Engine::Color color) const {
    return std::ranges::count(_uiColors, color) != 0;
}

void PotionStackInfo::Clear() {
    _colors.clear();
    _uiColors.clear();
}

PotionStackInfoSet::PotionStackInfoSet(std::span<const Potion> dataList, int divCount) {
    if (divCount < 0)
        Engine::Log::Error("[PotionStackInfoSet] A page cannot hold {} potions.", divCount);
    // Zero quietly means the default of 5, and a negative size does too after the error. Twelve
    // potions then make pages of 5, 5 and 2.
    const int pageSize = divCount > 0 ? divCount : DefaultDivCount;
    for (const Potion& potion : dataList) {
        if (_stackDict.empty() || std::ssize(_stackDict.back()) == pageSize)
            _stackDict.emplace_back();
        _stackDict.back().push_back(potion);
    }
    // Starts on the last page, so the short one comes first. Without potions the index is -1,
    // which Currenct reports as an error.
    _currenctIndex = TotalCount() - 1;
}

std::span<const Potion> PotionStackInfoSet::Currenct() const {
    if (_currenctIndex >= 0)
        return _stackDict[_currenctIndex];
    Engine::Log::Error("[PotionStackInfoSet] There is no page {}.", _currenctIndex);
    return {};
}

Potion PotionStackInfoSet::CurrenctAt(int index) const {
    const std::span<const Potion> page = Currenct();
    return index >= 0 && index < std::ssize(page) ? page[index] : nullptr;
}

Potion PotionStackInfoSet::FindCurrenct(const PotionStackInfo& potion) const {
    const std::span<const Potion> page = Currenct();
    // Compares contents, not pointers, and colour order counts: blue then red doesn't match red
    // then blue. Null entries are skipped.
    const auto found = std::ranges::find_if(page, [&](const Potion& needed) { return needed && *needed == potion; });
    return found == page.end() ? nullptr : *found;
}

bool PotionStackInfoSet::RemoveCurrenct(const PotionStackInfo& potion) {
    const Potion found = FindCurrenct(potion);
    if (!found)
        return false;
    std::vector<Potion>& page = _stackDict[_currenctIndex];
    // This search compares pointers, and it must succeed because found came from this page. One
    // entry goes even if equal potions remain, and an emptied page stays current until Next is
    // called.
    page.erase(std::ranges::find(page, found));
    return true;
}

std::vector<Potion> PotionStackInfoSet::TryGetStackInfo(int count) const {
    std::vector<Potion> due;
    for (int index = _currenctIndex; index >= 0; --index) {
        const std::vector<Potion>& page = _stackDict[index];
        // With pages [a, b] and [c, d], the second current and a count of 3, the result is d, c,
        // b. Fewer come back when the potions run out.
        for (auto potion = page.rbegin(); potion != page.rend() && std::ssize(due) < count; ++potion)
            due.push_back(*potion);
    }
    return due;
}

void PotionStackInfoSet::Release() {
    // The index and page count stay valid, so Currenct gives an empty page and logs no error.
    for (std::vector<Potion>& page : _stackDict)
        page.clear();
}

}
