#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

// A value that calls back, in the order of AddCallback, when it changes. Targets must outlive their entries.
template <class T>
class ObservableProperty {
public:
    ObservableProperty() = default;
    explicit ObservableProperty(T initialValue) : _value(std::move(initialValue)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (_value == value)
            return;
        _value = std::move(value);
        for (const Callback& callback : std::vector(_callbacks))
            callback.Invoke(_value);
    }

    template <class Target, class Method>
    void AddCallback(Target* target, Method method) {
        _callbacks.push_back({target, method, std::bind_front(method, target)});
    }

    // Removes the first entry with this target and method.
    template <class Target, class Method>
    void RemoveCallback(Target* target, Method method) {
        const auto found = std::ranges::find_if(_callbacks, [&](const Callback& callback) {
            const auto* added = std::any_cast<Method>(&callback.Method);
            return callback.Target == target && added && *added == method;
        });
        if (found != _callbacks.end())
            _callbacks.erase(found);
    }

private:
    struct Callback {
        const void* Target;
        std::any Method;
        std::function<void(const T&)> Invoke;
    };

    T _value{};
    std::vector<Callback> _callbacks;
};
