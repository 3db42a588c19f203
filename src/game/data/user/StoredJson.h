#pragma once

#include "engine/core/Log.h"
#include "kit/common/JsonHelper.h"
#include "kit/common/ObsPrefs.h"

// A collection or record of player data, saved as JSON text under one key. Text that does not parse costs the player
// that key and nothing else.
template <class T>
class StoredJson {
public:
    explicit StoredJson(std::string key, T defaultValue = {}) : _text(std::move(key)), _value(std::move(defaultValue)) {
        if (_text.Value().empty())
            return;
        try {
            if (const JsonNode node = JsonHelper::Parse(_text.Value()); !node.is_null())
                _value = JsonHelper::ToObject<T>(node);
        } catch (const Engine::JsonError& error) {
            Engine::Log::Error("The saved value {} is damaged and starts over: {}", _text.Key(), error.what());
            _text.Delete();
        }
    }

    const T& Value() const { return _value; }
    // A change made through this stays in memory until Save.
    T& Edit() { return _value; }
    void Save() { _text.SetValue(JsonHelper::ToJson(_value)); }

    // Leaves the key, with an empty text.
    void Clear() {
        _text.SetValue("");
        _value = {};
    }

    // Forgets the text too, so that saving the same contents again brings the key back.
    void Delete(T value = {}) {
        _text.Delete();
        _text = ObsPrefs<std::string>(_text.Key());
        _value = std::move(value);
    }

private:
    ObsPrefs<std::string> _text;
    T _value;
};
