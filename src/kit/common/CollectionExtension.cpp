#include "kit/common/CollectionExtension.h"

#include "engine/async/Generators.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Platform.h"

#include <numeric>

namespace CollectionExtension {

Engine::Random& Detail::SharedGenerator() {
    return Engine::GameRandom();
}

Engine::Random Detail::FreshGenerator() {
    return Engine::Random(Engine::Service<Engine::Platform>().GetDevice().NewSeed());
}

std::vector<std::size_t> Detail::WeightedOrder(std::span<const float> weights, int reqCount) {
    Engine::Random generator = FreshGenerator();
    std::vector<std::size_t> remaining(weights.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<std::size_t> order;
    while (!remaining.empty() && std::ssize(order) < reqCount) {
        std::vector<float> sums;
        sums.reserve(remaining.size());
        float total = 0;
        for (const std::size_t position : remaining)
            sums.push_back(total += weights[position]);

        const double target = generator() * 0x1p-32 * total;
        const auto passed = std::ranges::find_if(sums, [&](double sum) { return sum > target; });
        const auto slot = remaining.begin() + (passed == sums.end() ? 0 : passed - sums.begin());
        order.push_back(*slot);
        remaining.erase(slot);
    }
    return order;
}

Engine::OrderedMap<std::string, std::string> ConvertStringToDictionary(std::string_view dictString) {
    Engine::OrderedMap<std::string, std::string> dict;
    if (dictString.empty())
        return dict;
    for (const std::string& piece : Engine::Utf8::Split(dictString, ',')) {
        const auto sides = Engine::Utf8::Split(Engine::Utf8::Trim(piece), '=');
        if (sides.size() < 2 || !dict.try_emplace(sides[0], sides[1]).second)
            throw std::invalid_argument('"' + piece + "\" has no \"=\", or repeats a key");
    }
    return dict;
}

}
