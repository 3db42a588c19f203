#pragma once

#include "engine/core/Random.h"
#include "game/play/potion/MonsterColorType.h"

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace Game::Battle {

// Draws the colours of enemies' potions, favouring those used least so that no monster runs dry alone.
class EnemyGenColor {
public:
    using Colors = std::vector<MonsterColorType>;

    explicit EnemyGenColor(std::function<Colors()> colorGetter);

    // All different, and no more than there are in play. Good until the next draw.
    const Colors& GetColorList(int stackCount);
    std::vector<float> ColorWeight(const Colors& colorList) const;
    const Colors& WeightedShuffle(const Colors& list, std::span<const float> weights, int reqCount);
    void IncColorCounter(MonsterColorType color) { ++_counter[color]; }

private:
    std::function<Colors()> _colorGetter;
    std::map<MonsterColorType, int> _counter;
    Colors _shuffledList;
    Engine::Random _rng;
    std::vector<std::size_t> _indices;
};

}
