/*
 * Stores shared values in one map and takes each key from the value itself. AddData checks the
 * value, Add inserts it and OnAddData lets a derived class react, in that order. Reads go by key
 * through GetData or by condition through Find, and both give null when nothing matches.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "kit/common/DebugLog.h"
#include "kit/common/TypeName.h"

#include <functional>
#include <memory>
#include <ranges>
#include <vector>

namespace Data {

template <class K>
class IDataKey {
public:
    virtual ~IDataKey() = default;

    virtual K Key() const = 0;
};

// Values are shared, and null stands for none.
template <class TKey, class TValue>
class IDataContainer {
public:
    virtual ~IDataContainer() = default;

    virtual std::shared_ptr<TValue> GetData(const TKey& key) const = 0;
    virtual void AddData(std::shared_ptr<TValue> value) = 0;
};

// Values by their own keys, in the order they were added.
template <class TKey, class TValue>
class BaseDataContainer : public IDataContainer<TKey, TValue> {
public:
    using Pointer = std::shared_ptr<TValue>;

    int Count() const { return static_cast<int>(_container.size()); }

    std::vector<TKey> GetKeyList() const {
        std::vector<TKey> keys;
        for (const auto& [key, value] : _container)
            keys.push_back(key);
        return keys;
    }

    std::vector<Pointer> GetValueList() const {
        std::vector<Pointer> values;
        for (const auto& [key, value] : _container)
            values.push_back(value);
        return values;
    }

    // A linear search that returns the first match. Values are dereferenced without a check, which
    // relies on null never being stored: AddData refuses it.
    Pointer Find(const std::function<bool(const TValue&)>& condition) const {
        for (const Pointer& value : GetValueList()) {
            if (condition(*value))
                return value;
        }
        return nullptr;
    }

    // These walk a copy, so the action may change the container.
    virtual void ForEach(const std::function<void(const TKey&, TValue&)>& action) {
        // Only the map is copied, not the values, so the action works on the stored objects. An
        // entry that the action removes is still visited, kept alive by the copy.
        for (const auto& [key, value] : Engine::OrderedMap(_container))
            action(key, *value);
    }
    virtual void ForEach(const std::function<void(TValue&)>& action) {
        for (const Pointer& value : GetValueList())
            action(*value);
    }

    Pointer GetData(const TKey& key) const override {
        // A miss is logged as well as returned as null, so callers have to test the result.
        if (_container.contains(key))
            return _container.at(key);
        DebugLog::LogFormat("Not Found Data Of Key ({0})", key);
        return nullptr;
    }

    // A failure, such as a repeated key, is written to the log and goes no further.
    void AddData(Pointer value) override {
        try {
            // Must come before Key() is called on the value; the throw ends in the log below.
            if (!value)
                throw std::invalid_argument("There is no value");
            Add(value->Key(), value);
            // Runs only after a successful insertion. An exception from this hook is logged too,
            // but the value stays in the container.
            OnAddData(value->Key(), value);
        } catch (const std::exception& error) {
            DebugLog::LogFormat("{0}, Exception ({1})", Mox::Common::ShortTypeName<TValue>(), error.what());
        }
    }

    virtual void Clear() { _container.clear(); }

protected:
    virtual void Add(const TKey& key, const Pointer& value) {
        // try_emplace leaves an existing entry untouched, so of two values with the same key the
        // first one stays.
        if (!_container.try_emplace(key, value).second)
            throw std::invalid_argument(Engine::Format("The key {0} has been added already", key));
    }
    virtual void OnAddData(const TKey& /*key*/, const Pointer& /*value*/) {}

    Engine::OrderedMap<TKey, Pointer> _container;
};

}
