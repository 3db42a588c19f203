#pragma once

#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace CollectionExtension {

namespace Detail {

Engine::Random& SharedGenerator();
// Independent of the shared one, so that a shuffle does not move the play's other draws.
Engine::Random FreshGenerator();
std::vector<std::size_t> WeightedOrder(std::span<const float> weights, int reqCount);

// The collection itself, or what an optional or a pointer holds; null when it holds none.
template <class C>
const auto* Held(const C& collection) {
    if constexpr (std::ranges::range<const C>)
        return &collection;
    else
        return collection ? &*collection : nullptr;
}

template <class C>
using Element = std::ranges::range_value_t<decltype(*Held(std::declval<const C&>()))>;

}

// The next six also take an optional or a pointer, and treat an absent collection as one with nothing to find.
int GetCount(const auto& collection) {
    const auto* held = Detail::Held(collection);
    return held ? static_cast<int>(std::ranges::distance(*held)) : 0;
}

bool IsValidIndex(const auto& collection, int index) {
    return index >= 0 && index < GetCount(collection);
}

// Throws when the action adds or removes elements.
void ForEach(const auto& collection, auto action) {
    const auto* held = Detail::Held(collection);
    if (!held)
        return;
    const int count = GetCount(*held);
    for (const auto& element : std::vector(std::ranges::begin(*held), std::ranges::end(*held))) {
        action(element);
        if (GetCount(*held) != count)
            throw std::logic_error("The collection was changed while it was being walked");
    }
}

// -1 when there is none.
int IndexOf(const auto& collection, const auto& value) {
    for (int index = 0; index < GetCount(collection); ++index) {
        if ((*Detail::Held(collection))[index] == value)
            return index;
    }
    return -1;
}

// The element type's default when none matches.
template <class C>
Detail::Element<C> Find(const C& collection, auto predicate) {
    if (const auto* held = Detail::Held(collection)) {
        if (const auto found = std::ranges::find_if(*held, predicate); found != std::ranges::end(*held))
            return *found;
    }
    return {};
}

// Throws for a collection that is there but empty.
template <class C>
Detail::Element<C> Random(const C& collection) {
    const auto* held = Detail::Held(collection);
    if (!held)
        return {};
    if (std::ranges::empty(*held))
        throw std::out_of_range("There is nothing to pick from an empty collection");
    return *std::ranges::next(std::ranges::begin(*held), Detail::SharedGenerator().Range(0, GetCount(*held)));
}

template <class T>
void Shuffle(std::vector<T>& list) {
    Engine::Random generator = Detail::FreshGenerator();
    for (int n = GetCount(list); n > 1; --n)
        std::iter_swap(list.begin() + generator.Range(0, n), list.begin() + (n - 1));
}

// Up to reqCount elements, drawn by weight and not put back. Those that weigh nothing come last, in list order.
template <class T>
std::vector<T> WeightedShuffle(const std::vector<T>& list, const std::vector<float>& weights, int reqCount) {
    if (list.size() != weights.size())
        throw std::invalid_argument("List and weights must have the same length.");
    std::vector<T> drawn;
    for (const std::size_t position : Detail::WeightedOrder(weights, reqCount))
        drawn.push_back(list[position]);
    return drawn;
}

// "a=1,b=2"
std::string ConvertDictionaryToString(const auto& dict) {
    std::string text;
    for (const auto& [key, value] : dict)
        text += Engine::Format(text.empty() ? "{0}={1}" : ",{0}={1}", key, value);
    return text;
}

// Throws for a piece without "=" and for a repeated key.
Engine::OrderedMap<std::string, std::string> ConvertStringToDictionary(std::string_view dictString);

// "List:{1}{2}"
std::string ToCollectionString(const auto& collection) {
    const auto* held = Detail::Held(collection);
    if (!held)
        return {};
    std::string text = "List:";
    for (const auto& element : *held)
        text += '{' + Engine::FormatArg(element).ToString() + '}';
    return text;
}

// "{a:1}{b:2}"
std::string ToLog(const auto& collection) {
    std::string text;
    for (const auto& [key, value] : collection)
        text += '{' + Engine::Format("{0}:{1}", key, value) + '}';
    return text;
}

}

namespace RandomUtil {

template <class T>
T Random() {
    std::vector<T> members;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto member) { members.push_back(member.value); });
    return CollectionExtension::Random(members);
}

}
