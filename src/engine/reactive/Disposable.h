#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A shared handle on something that can be ended once, such as a subscription. Dropping the handle ends nothing.
class Disposable {
public:
    // Without an action it is a plain cancellation flag.
    explicit Disposable(std::function<void()> onDispose = {});

    void Dispose() const;
    bool IsDisposed() const { return _state->Disposed; }

    bool operator==(const Disposable&) const = default;

private:
    struct State {
        std::function<void()> OnDispose;
        bool Disposed = false;
    };

    std::shared_ptr<State> _state;
};

// Owns disposables: whatever leaves the group is disposed, at the latest when the group is destroyed.
class DisposableGroup {
public:
    DisposableGroup() = default;
    DisposableGroup(const DisposableGroup&) = delete;
    DisposableGroup& operator=(const DisposableGroup&) = delete;
    ~DisposableGroup() { Dispose(); }

    void Add(Disposable item);
    bool Remove(const Disposable& item);
    // The group stays usable.
    void Clear();
    // From now on, what is added is disposed at once.
    void Dispose();

    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

}
