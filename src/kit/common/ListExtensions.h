#pragma once

#include "engine/reactive/Observable.h"
#include "kit/common/CollectionExtension.h"

#include <cstdint>
#include <limits>

// Where there is no element to give, these give the element type's default.
namespace com::Tarnwick::Brimlet::ListExtensions {

using CollectionExtension::GetCount;
using CollectionExtension::IsValidIndex;

template <class T>
using Element = std::type_identity_t<T>;

template <class T>
void AddUnique(std::vector<T>& instance, const Element<T>& value) {
    if (CollectionExtension::IndexOf(instance, value) < 0)
        instance.push_back(value);
}

template <class T>
void Fill(std::vector<T>& instance, Element<T> data, int fillCount) {
    instance.assign(std::max(fillCount, 0), data);
}

template <class T>
std::vector<T>& FillDefault(std::vector<T>& instance, int fillCount) {
    Fill(instance, T{}, fillCount);
    return instance;
}

bool IsNullOrEmpty(const auto& instance) {
    return GetCount(instance) == 0;
}

template <class T>
bool IsLastIndex(const std::vector<T>& instance, int index) {
    return index == GetCount(instance) - 1;
}

template <class T>
T FindAt(const std::vector<T>& instance, int index, const Element<T>& defaultValue = {}) {
    return IsValidIndex(instance, index) ? instance[index] : defaultValue;
}

// The last element takes the place of the removed one.
template <class T>
bool QuickRemove(std::vector<T>& list, int removeIndex) {
    if (!IsValidIndex(list, removeIndex))
        return false;
    std::iter_swap(list.begin() + removeIndex, list.end() - 1);
    list.pop_back();
    return true;
}

// The element at fromIndex goes too.
template <class T>
bool RemoveAfterIndex(std::vector<T>& list, int fromIndex) {
    if (!IsValidIndex(list, fromIndex))
        return false;
    list.erase(list.begin() + fromIndex, list.end());
    return true;
}

// Asks about the elements from last to first.
template <class T>
void RemoveAll(std::vector<T>& instance, auto compare) {
    instance.erase(instance.begin(), std::remove_if(instance.rbegin(), instance.rend(), compare).base());
}

template <class T>
T Next(const std::vector<T>& instance, const Element<T>& value, const Element<T>& defaultValue) {
    const int index = CollectionExtension::IndexOf(instance, value);
    return index < 0 ? defaultValue : FindAt(instance, index + 1, defaultValue);
}

// Steps on and stops at the last element. On an empty list the index becomes -1.
template <class T>
T Next(const std::vector<T>& instance, int& current_index) {
    const int last = GetCount(instance) - 1;
    current_index = current_index >= last ? last : std::min(std::max(current_index + 1, 0), last);
    return FindAt(instance, current_index);
}

// Steps on and wraps around.
template <class T>
T RepeatNext(const std::vector<T>& instance, int& current_index) {
    current_index = current_index >= GetCount(instance) - 1 ? 0 : current_index + 1;
    return FindAt(instance, current_index);
}

template <class T>
bool RepeatNext(const std::vector<T>& instance, Engine::ReactiveProperty<int>* current_index) {
    if (!current_index)
        return false;
    int index = current_index->Value();
    RepeatNext(instance, index);
    current_index->SetValue(index);
    return true;
}

template <class T>
T RandomOrDefault(const std::vector<T>& instance, const Element<T>& defaultValue) {
    return instance.empty() ? defaultValue : CollectionExtension::Random(instance);
}

template <class T>
T Random(const std::vector<T>& instance) {
    return RandomOrDefault(instance, T{});
}

// A tie goes to the earlier element; an empty list gives the largest value.
inline std::uint32_t ClosestTo(const std::vector<std::uint32_t>& collection, std::uint32_t target) {
    if (collection.empty())
        return std::numeric_limits<std::uint32_t>::max();
    return std::ranges::min(collection, {}, [&](std::int64_t element) { return std::abs(element - target); });
}

template <class T>
int IndexOfReverse(const std::vector<T>& list, auto compare) {
    return static_cast<int>(list.rend() - std::find_if(list.rbegin(), list.rend(), compare)) - 1;
}

// The first element at which the running sum of the weights exceeds the rate.
template <class T>
T FindByRate(const std::vector<T>& list, float rate, auto compare) {
    float running = 0;
    for (const T& element : list) {
        running += static_cast<float>(compare(element));
        if (running > rate)
            return element;
    }
    return {};
}

// For disposables, and for pointers to them.
template <class T>
void DisposeAndClear(std::vector<T>& list) {
    for (T& element : list) {
        if constexpr (requires { element.Dispose(); })
            element.Dispose();
        else if (element)
            element->Dispose();
    }
    list.clear();
}

}
