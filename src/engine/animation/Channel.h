#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A number, vector or colour as tweens carry it. A number stands for every part.
struct TweenValue : glm::vec4 {
    TweenValue(float value) : glm::vec4(value) {}
    TweenValue(glm::vec2 value) : glm::vec4(value, 0, 0) {}
    TweenValue(glm::vec3 value) : glm::vec4(value, 0) {}
    TweenValue(glm::vec4 value) : glm::vec4(value) {}
    TweenValue(Color value) : glm::vec4(value.r, value.g, value.b, value.a) {}

    template <class T>
    T As() const {
        if constexpr (std::same_as<T, Color>)
            return {x, y, z, w};
        else if constexpr (std::same_as<T, int>)
            return RoundToInt(x);
        else if constexpr (std::is_arithmetic_v<T>)
            return static_cast<T>(x);
        else
            return T(static_cast<const glm::vec4&>(*this));
    }
};

// A value that can be animated, for as long as its target lives.
struct Channel {
    // A described field or property that is a number, a vector or a colour, or one part of it: "Color", "Color.a".
    // On a node, "Position" and "Scale" are the local x and y, "Rotation" is the turn about z, and "Image.Color"
    // reaches into a component. Throws std::invalid_argument when the path names no such thing.
    static Channel Of(Object& target, std::string_view path);

    template <class Getter, class Setter>
    static Channel Of(const Object& target, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter>>;
        return {.Target = &target,
                .Get = [get]() -> glm::vec4 { return TweenValue(get()); },
                .Set = [set](glm::vec4 value) { set(TweenValue(value).As<Value>()); }};
    }

    bool IsAlive() const { return !Target || *Target; }
    // Whether both are known to write the same thing.
    bool Overlaps(const Channel& other) const;

    std::optional<Ref<const Object>> Target;
    std::string Path;
    std::function<glm::vec4()> Get;
    std::function<void(glm::vec4)> Set;
};

}
