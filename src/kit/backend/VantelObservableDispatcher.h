#pragma once

#include "engine/core/Object.h"
#include "engine/reactive/Observable.h"

#include <map>
#include <typeindex>

namespace Ostrel {

// A stream for each key.
template <class TKey, class TValue>
class ObservableDispatcher {
public:
    Engine::Observable<TValue> Receive(const TKey& key) { return _invokers[key].AsObservable(); }

    void Publish(const TKey& key, const TValue& value) const {
        if (const auto invoker = _invokers.find(key); invoker != _invokers.end())
            invoker->second.Publish(value);
    }

private:
    std::map<TKey, Engine::Subject<TValue>> _invokers;
};

// A stream for each class. A value reaches those who asked for its exact class, never for a base of it.
class VantelObservableDispatcher {
public:
    template <class T>
    Engine::Observable<std::shared_ptr<T>> Receive() {
        return Engine::Observable<std::shared_ptr<T>>([values = _byClass.Receive(typeid(T))](auto observer) {
            return values.Subscribe([observer](const Value& value) { observer(std::static_pointer_cast<T>(value)); });
        });
    }

    void Publish(const std::shared_ptr<Engine::Object>& value) const {
        const Engine::Object& object = *value;
        _byClass.Publish(typeid(object), value);
    }

private:
    using Value = std::shared_ptr<Engine::Object>;

    ObservableDispatcher<std::type_index, Value> _byClass;
};

}
