/*
 * Keeps an optional record in memory and its JSON text in the ObsPrefs store. Construction loads
 * the text, and each successful change, whole, by field or by method, ends in Save, which writes
 * the whole record again. Field and method names are resolved at run time through T's description.
 */
#pragma once

#include "kit/common/JsonHelper.h"
#include "kit/common/ObsPrefs.h"

#include <optional>

// A player value that is a whole described record, saved as JSON text after every change. Stored text that does not
// parse throws.
template <class T>
class ObsPrefsEx {
public:
    explicit ObsPrefsEx(std::string key) : ObsPrefsEx(std::nullopt, std::move(key)) {}

    // Stored text wins over the given value. When loading leaves no value, the given one is taken
    // and saved at once, even if it is empty, so construction can write to the store.
    ObsPrefsEx(std::optional<T> value, std::string key) : _key(std::move(key)) {
        Load();
        if (!_value)
            SetValue(std::move(value));
    }

    const std::optional<T>& Value() const { return _value; }

    void SetValue(std::optional<T> value) {
        _value = std::move(value);
        Save();
    }

    void Reset() { SetValue(std::nullopt); }

    // These two throw without a value, or for a name that T's description lacks.
    void SetValue(std::string_view fieldName, const JsonNode& value) {
        // The name is checked before the value. If either check or the mapping throws, Save is not
        // reached and the stored text stays as it was.
        const Engine::Field& field = Described(Engine::TypeOf<T>().FindField(fieldName), fieldName);
        field.Edit(&_value.value(), [&](void* target) { JsonHelper::Map(value, field.ValueType(), target); });
        Save();
    }

    void InvokeMethod(std::string_view methodName, const JsonNode& argument = {}) {
        const Engine::Method& method = Described(Engine::TypeOf<T>().FindMethod(methodName), methodName);
        // Stays null for a method without a parameter, and the argument is then ignored.
        std::shared_ptr<void> parameter;
        if (method.ParameterType) {
            parameter = InstanceFactory::CreateInstance(method.ParameterType());
            JsonHelper::Map(argument, method.ParameterType(), parameter.get());
        }
        method.Invoke(&_value.value(), parameter.get());
        Save();
    }

private:
    template <class Member>
    static const Member& Described(const Member* member, std::string_view name) {
        if (!member)
            throw std::invalid_argument(Engine::TypeOf<T>().Name + " has no member " + std::string(name));
        return *member;
    }

    void Load() {
        // Empty text counts as a missing entry and leaves the value empty.
        if (const auto text = ObsPrefsStore::Get<std::string>(_key, ""); !text.empty())
            _value = JsonHelper::ToObject<std::optional<T>>(text);
    }

    void Save() { ObsPrefsStore::Set(_key, JsonHelper::ToJson(_value)); }

    std::optional<T> _value;
    std::string _key;
};
