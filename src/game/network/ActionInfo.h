#pragma once

#include "engine/core/Json.h"
#include "game/network/ActionType.h"

namespace Network {

// The named values of one action log, in the order added. Each begins with the player's resources at that moment.
class ActionInfo {
public:
    ActionInfo();
    static ActionInfo Create() { return {}; }

    // A number, a flag, a text or an enumeration, which is sent as its number. The first value of a key wins.
    template <class T>
    ActionInfo& Add(ActionInfoType key, const T& value) {
        if constexpr (std::is_enum_v<T>)
            Insert(key, static_cast<std::int64_t>(value));
        else if constexpr (std::is_same_v<T, float>)
            Insert(key, Engine::WriteJson(value));
        else
            Insert(key, value);
        return *this;
    }

    const Engine::Json& Data() const { return _datas; }

private:
    void Insert(ActionInfoType key, Engine::Json value);

    Engine::Json _datas;
};

}
