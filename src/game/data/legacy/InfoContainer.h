/*
 * Adds change notices to stored data: a list of observers, a single observable value and a keyed
 * collection built on it. Both forms of Apply store the new value first and then call OnChanged
 * with the old and the new one. That hook is empty here, so nothing reaches the observers until a
 * derived class calls AnnounceToObservers. Set, Init and Remove bypass the hook.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/data/legacy/DataContainer.h"

#include <algorithm>
#include <optional>
#include <utility>

// An observer also derives from Engine::Object, so that it can be held weakly.
class IObserver {
public:
    virtual ~IObserver() = default;
};

// Virtual inheritance lets one class observe several types and still convert to a single
// IObserver.
template <class T>
class IObserverGeneric : public virtual IObserver {
public:
    virtual void OnChanged(const T& changeValue) = 0;
};

class IObserable {
public:
    virtual ~IObserable() = default;

    virtual void AddObserver(Engine::Ref<IObserver> observer) = 0;
    virtual void RemoveObserver(Engine::Ref<IObserver> observer) = 0;
};

class ObserverList : public IObserable {
public:
    void AddObserver(Engine::Ref<IObserver> observer) override {
        // An observer that is added twice is kept once, and so hears an announcement once.
        if (!Has(observer))
            _observerContainer.push_back(observer);
    }
    void RemoveObserver(Engine::Ref<IObserver> observer) override { std::erase(_observerContainer, observer); }

    // To those that observe a T, in order. Observers may come and go meanwhile.
    template <class T>
    void AnnounceToObservers(const T& data) {
        // Drops references whose observer has been destroyed.
        std::erase(_observerContainer, nullptr);
        // Walks a copy, since OnChanged may alter the live list and invalidate its iterators. An
        // observer added during the round is first called in the next one.
        for (const auto& observer : std::vector(_observerContainer)) {
            auto* listener = dynamic_cast<IObserverGeneric<T>*>(observer.Get());
            // The second test skips an observer that an earlier one removed in this round. One
            // that does not observe a T, or has gone meanwhile, fails the cast.
            if (listener && Has(observer))
                listener->OnChanged(data);
        }
    }

private:
    bool Has(const Engine::Ref<IObserver>& observer) const {
        return std::ranges::count(_observerContainer, observer) > 0;
    }

    std::vector<Engine::Ref<IObserver>> _observerContainer;
};

// One observable value.
template <class TValue>
class UserInfo : public ObserverList {
public:
    using Pointer = std::shared_ptr<TValue>;

    virtual Pointer Get() const { return _info; }
    // Without notice.
    virtual void Set(Pointer value) { _info = std::move(value); }
    virtual void Apply(Pointer value) {
        // Null is ignored, so only Set can empty the value. The exchange happens before the call,
        // and Get already returns the new value inside OnChanged.
        if (value)
            OnChanged(std::exchange(_info, value), value);
    }
    virtual void Clear() {}

protected:
    virtual void OnChanged(const Pointer& /*oldValue*/, const Pointer& /*newValue*/) {}

private:
    Pointer _info;
};

namespace Data {

template <class TKey, class TValue>
class BaseInfoContainer : public BaseDataContainer<TKey, TValue>, public ObserverList {
public:
    using Pointer = std::shared_ptr<TValue>;

    void Reset() { this->Clear(); }

    // Replaces the whole content; without a list the container ends up empty. Entries pass through
    // AddData, so a null or a repeated key is logged and skipped.
    void Init(const std::optional<std::vector<Pointer>>& infos) {
        this->Clear();
        if (!infos)
            return DebugLog::Log("infos is null");
        for (const Pointer& info : *infos)
            this->AddData(info);
    }

    // Without notice.
    void Remove(const TKey& key) { this->_container.erase(key); }
    void Remove(const std::vector<TKey>& keys) {
        for (const TKey& key : keys)
            Remove(key);
    }

    // Adds or replaces.
    void Apply(const Pointer& newValue) {
        if (!newValue)
            return;
        const TKey key = newValue->Key();
        // Has to be read before the entry is overwritten. For a new key this logs a miss and gives
        // null, by which OnChanged can tell an addition from a replacement.
        const Pointer oldValue = this->GetData(key);
        this->_container.insert_or_assign(key, newValue);
        OnChanged(key, oldValue, newValue);
    }
    void Apply(const std::vector<Pointer>& values) { Apply(values, std::identity()); }

    template <class TSource>
    void Apply(const TSource& source, auto getter) {
        Apply(getter(source));
    }

    // More specialised than the form above, so a vector is walked rather than handed whole to the
    // getter. Each element gets its own OnChanged, and a null from the getter is skipped.
    template <class TSource>
    void Apply(const std::vector<TSource>& values, auto getter) {
        for (const TSource& source : values)
            Apply(getter(source));
    }

protected:
    virtual void OnChanged(const TKey& /*key*/, const Pointer& /*oldValue*/, const Pointer& /*newValue*/) {}
};

// A keyed wrapper around a value.
template <class K, class Tvalue, class Tderived>
class InfoBase : public IDataKey<K> {
public:
    // Tderived needs a default constructor, which runs before the source is moved in and so sees
    // only a default value.
    static std::shared_ptr<Tderived> Create(Tvalue source) {
        auto info = std::make_shared<Tderived>();
        info->_value = std::move(source);
        return info;
    }

    const Tvalue& Value() const { return _value; }

private:
    Tvalue _value{};
};

}
