#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A stream of values. A subscription lasts until it is disposed.
template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;

    explicit Observable(std::function<Disposable(Observer)> subscribe) : _subscribe(std::move(subscribe)) {}

    Disposable Subscribe(Observer observer) const { return _subscribe(std::move(observer)); }

private:
    std::function<Disposable(Observer)> _subscribe;
};

// Hands each value to those who were subscribed when it was published and still are. Replays nothing.
template <class T>
class Subject {
public:
    using Observer = typename Observable<T>::Observer;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    Disposable Subscribe(Observer observer) const { return Add(_entries, std::move(observer)); }

    Observable<T> AsObservable() const {
        return Observable<T>([entries = _entries](Observer observer) { return Add(entries, std::move(observer)); });
    }

    void Publish(const T& value) const {
        for (const auto& entry : Entries(*_entries)) {
            if (entry->Subscribed)
                entry->Receive(value);
        }
    }

private:
    struct Entry {
        Observer Receive;
        bool Subscribed = true;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    static Disposable Add(const std::shared_ptr<Entries>& entries, Observer observer) {
        entries->push_back(std::make_shared<Entry>(std::move(observer)));
        return Disposable([weakEntries = std::weak_ptr(entries), weakEntry = std::weak_ptr(entries->back())] {
            const auto entry = weakEntry.lock();
            if (entry)
                entry->Subscribed = false;
            if (const auto list = weakEntries.lock())
                std::erase(*list, entry);
        });
    }

    std::shared_ptr<Entries> _entries = std::make_shared<Entries>();
};

// A value that tells its subscribers when it changes. A const reference to it is the read-only view.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (value == _value)
            return;
        _value = value;
        _changed.Publish(value);
    }

    // The observer gets the present value at once, then every change.
    Disposable Subscribe(typename Subject<T>::Observer observer) const {
        observer(_value);
        return _changed.Subscribe(std::move(observer));
    }

private:
    T _value{};
    Subject<T> _changed;
};

}
