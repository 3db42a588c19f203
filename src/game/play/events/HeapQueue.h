#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Game::Event {

// A binary min-heap of pointers to things with CompareTo. Plays depend on the order in which equal items leave, so the
// sifting is spelt out rather than left to the standard library.
template <class T>
class HeapQueue {
public:
    int Count() const { return static_cast<int>(_items.size()); }
    const T& Peek() const { return _items.at(0); }
    void Clear() { _items.clear(); }

    void Push(T item) {
        _items.emplace_back();
        Raise(_items.size() - 1, std::move(item));
    }

    T Pop() {
        T smallest = std::move(_items.at(0));
        T last = std::move(_items.back());
        _items.pop_back();
        if (_items.empty())
            return smallest;

        std::size_t hole = 0;
        for (std::size_t child = 1; child < _items.size(); child = 2 * hole + 1) {
            if (child + 1 < _items.size() && _items[child + 1]->CompareTo(*_items[child]) <= 0)
                ++child;
            _items[hole] = std::move(_items[child]);
            hole = child;
        }
        Raise(hole, std::move(last));
        return smallest;
    }

private:
    void Raise(std::size_t hole, T item) {
        while (hole > 0 && _items[(hole - 1) / 2]->CompareTo(*item) > 0) {
            _items[hole] = std::move(_items[(hole - 1) / 2]);
            hole = (hole - 1) / 2;
        }
        _items[hole] = std::move(item);
    }

    std::vector<T> _items;
};

}
