/*
 * Keeps the entries in a vector, in the order they were added, beside a hash index from each key
 * to its position there. Lookups go through the index into the vector, so every change has to keep
 * the two in step. Erasing costs time in proportion to the size of the map, since later entries
 * and their positions all move down.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

// A hash map that iterates in insertion order. As with a vector, adding or erasing invalidates iterators.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // Of entries with the same key, the first stays.
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            try_emplace(key, value);
    }

    // An entry's key must not be changed through an iterator, as the index has its own copy.
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool contains(const Key& key) const { return _index.contains(key); }
    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    // A missing key gives the position past the end, for which the vector throws
    // std::out_of_range.
    Value& at(const Key& key) { return _entries.at(IndexOf(key)).second; }
    const Value& at(const Key& key) const { return _entries.at(IndexOf(key)).second; }
    // Adds a value-initialized Value for a missing key, so a number starts at zero.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        if (const auto found = find(key); found != end())
            return {found, false};
        _entries.emplace_back(key, Value(std::forward<Args>(args)...));
        _index.emplace(_entries.back().first, std::ssize(_entries) - 1);
        return {end() - 1, true};
    }

    void insert_or_assign(const Key& key, Value value) {
        if (const auto found = find(key); found != end())
            found->second = std::move(value);
        else
            try_emplace(key, std::move(value));
    }

    std::size_t erase(const Key& key) {
        const std::ptrdiff_t position = IndexOf(key);
        if (position == std::ssize(_entries))
            return 0;
        // Before the vector's erase, since key may refer to the very entry that goes.
        _index.erase(key);
        // Erasing position 1 of four moves 2 to 1 and 3 to 2, and leaves 0.
        for (auto& [_, index] : _index)
            index -= index > position ? 1 : 0;
        _entries.erase(begin() + position);
        return 1;
    }

    void clear() {
        _index.clear();
        _entries.clear();
    }

    // Order counts: the same entries added in another order are not equal.
    friend bool operator==(const OrderedMap& left, const OrderedMap& right) { return left._entries == right._entries; }

private:
    // The size stands for "not found", which makes find return end().
    std::ptrdiff_t IndexOf(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? std::ssize(_entries) : found->second;
    }

    std::vector<value_type> _entries;
    std::unordered_map<Key, std::ptrdiff_t, Hash> _index;
};

}
