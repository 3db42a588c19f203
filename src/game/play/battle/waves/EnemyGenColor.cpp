/*
 * Draws distinct colours at random, with a greater chance for those counted less often.
 * GetColorList fetches the colours in play, weighs them by the counter and shuffles them. Drawing
 * does not count a colour; that takes a call to IncColorCounter.
 */
#include "game/play/battle/waves/EnemyGenColor.h"

#include "engine/async/Generators.h"
#include "game/play/settings/GameSettings.h"

#include <numeric>

namespace Game::Battle {

EnemyGenColor::EnemyGenColor(std::function<Colors()> colorGetter)
    : _colorGetter(std::move(colorGetter)), _rng(Engine::GameRandom().NextSeed()) {}

const EnemyGenColor::Colors& EnemyGenColor::GetColorList(int stackCount) {
    const Colors colors = _colorGetter();
    return WeightedShuffle(colors, ColorWeight(colors), stackCount);
}

std::vector<float> EnemyGenColor::ColorWeight(const Colors& colorList) const {
    const auto uses = [this](MonsterColorType color) {
        const auto entry = _counter.find(color);
        return entry == _counter.end() ? 0 : entry->second;
    };
    int most = 0;
    for (const MonsterColorType color : colorList)
        most = std::max(most, uses(color));

    std::vector<float> weights;
    // With uses of 3 and 1 and a setting of 0.5, the weights are 0.5 and 2.5. The setting is what
    // leaves the most used colour a chance.
    for (const MonsterColorType color : colorList)
        weights.push_back(static_cast<float>(most - uses(color)) + GameSettings::Get().Diff.FrequencyGenSameColor);
    return weights;
}

const EnemyGenColor::Colors& EnemyGenColor::WeightedShuffle(const Colors& list, std::span<const float> weights,
                                                            int reqCount) {
    if (list.size() != weights.size())
        throw std::invalid_argument("List and weights must have the same length.");
    // Overwrites the list that the last call returned, so that list must not be passed in as the
    // source.
    _shuffledList.clear();
    _indices.resize(list.size());
    std::iota(_indices.begin(), _indices.end(), 0);

    // Ends early when the colours run out: a request for 5 out of 3 gives 3.
    while (!_indices.empty() && std::ssize(_shuffledList) < reqCount) {
        float total = 0;
        for (const std::size_t index : _indices)
            total += weights[index];
        // Dividing by 2 to the 32nd turns a 32-bit draw into a fraction below 1, then scales it to
        // the total.
        const double drawn = std::ldexp(_rng(), -32) * total;

        float sum = 0;
        // Walks the running sum: with weights 0.5 and 2.5, a draw of 0.4 picks the first and 1.2
        // the second.
        auto chosen =
            std::ranges::find_if(_indices, [&](std::size_t index) { return (sum += weights[index]) > drawn; });
        // Reached when the weights are all 0, or when rounding leaves the sum short.
        if (chosen == _indices.end())
            chosen = _indices.begin();
        _shuffledList.push_back(list[*chosen]);
        // Removing the index keeps a colour from being drawn twice.
        _indices.erase(chosen);
    }
    return _shuffledList;
}

}
