/*
 * Holds each value twice, in a hash map for lookup by key and in a vector for the order of
 * insertion. Add, Remove and Clear change both together, so the two always have the same number of
 * entries. Lookups by key are fast, while Remove and Contain search the vector from its start.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Game {

// A map whose values can also be walked in the order they were added.
template <class TKey, class TValue>
class IndexedDictionary {
public:
    int Count() const { return static_cast<int>(_list.size()); }

    // Throws for a key that is there already.
    void Add(const TKey& key, const TValue& value) {
        // The map is tried first, so a duplicate key throws before the vector is touched.
        if (!_dict.emplace(key, value).second)
            throw std::invalid_argument("This key has been added already");
        _list.push_back(value);
    }

    bool Remove(const TKey& key) {
        const auto entry = _dict.find(key);
        if (entry == _dict.end())
            return false;
        // The vector goes first, since the value to look for is read from the map entry that the
        // next line destroys. Later values move up one index.
        _list.erase(std::ranges::find(_list, entry->second));
        _dict.erase(entry);
        return true;
    }

    void Clear() {
        _list.clear();
        _dict.clear();
    }

    bool ContainKey(const TKey& key) const { return _dict.contains(key); }
    bool Contain(const TValue& value) const { return std::ranges::find(_list, value) != _list.end(); }

    // A missing key gives a default value, which is null for pointers. Use ContainKey where a
    // stored default has to be told apart.
    TValue GetByKey(const TKey& key) const {
        const auto entry = _dict.find(key);
        return entry == _dict.end() ? TValue{} : entry->second;
    }
    // Throws when out of range. A negative index turns into a huge one and throws as well.
    const TValue& GetByIndex(int index) const { return _list.at(static_cast<std::size_t>(index)); }
    TValue GetLast() const { return _list.empty() ? TValue{} : _list.back(); }
    const std::vector<TValue>& GetList() const { return _list; }

    // Throws when the action adds or removes values.
    void ForEach(auto action) const {
        const std::size_t count = _list.size();
        for (std::size_t index = 0; index < count; ++index) {
            action(_list[index]);
            // Compared after each call, so a change of size is caught before the next element is
            // read.
            if (_list.size() != count)
                throw std::logic_error("The dictionary was changed while it was being walked");
        }
    }

private:
    std::unordered_map<TKey, TValue> _dict;
    std::vector<TValue> _list;
};

}
