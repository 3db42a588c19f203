/*
 * Ends things at most once. Copies of a handle share one state, so disposing one disposes them
 * all, and a group finds an item by that sharing.
 */
#include "engine/reactive/Disposable.h"

#include <algorithm>
#include <utility>

namespace Engine {

Disposable::Disposable(std::function<void()> onDispose) : _state(std::make_shared<State>(std::move(onDispose))) {}

void Disposable::Dispose() const {
    _state->Disposed = true;
    // The action is taken out before it runs, so a further call, even from within it, runs
    // nothing.
    if (const auto action = std::exchange(_state->OnDispose, nullptr))
        action();
}

void DisposableGroup::Add(Disposable item) {
    if (_disposed)
        item.Dispose();
    else
        _items.push_back(std::move(item));
}

bool DisposableGroup::Remove(const Disposable& item) {
    const auto found = std::ranges::find(_items, item);
    if (found == _items.end())
        return false;
    // A copy, as the element is gone before it is disposed.
    const Disposable removed = *found; // NOLINT(performance-unnecessary-copy-initialization)
    _items.erase(found);
    removed.Dispose();
    return true;
}

void DisposableGroup::Clear() {
    // The list is emptied first, so an action may change the group during this loop.
    for (const Disposable& item : std::exchange(_items, {}))
        item.Dispose();
}

void DisposableGroup::Dispose() {
    _disposed = true;
    Clear();
}

}
