/*
 * Binds a path to a pair of functions that read and write the value as four numbers. The path is
 * split at its first dot: the name in front is a field of the target or, on a node without such a
 * field, a component in which the rest is resolved the same way. What is left over picks one part
 * of the value, and the field's type decides which Bind makes the functions. A path that fits
 * nowhere throws.
 */
#include "engine/animation/Channel.h"

#include "engine/core/TypeOf.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// The parts of a value, from First up to End, that a channel moves.
struct Parts {
    int First = 0;
    int End = 4;

    // A single part is spread over all four numbers, as a plain number is: with First at 3, (1, 1,
    // 1, 0.5) reads as 0.5 four times. A wider range is handed over whole.
    glm::vec4 Read(glm::vec4 whole) const { return End - First == 1 ? glm::vec4(whole[First]) : whole; }
    // The new numbers count from First, so with Parts{2, 3} value.x lands in whole.z and the other
    // parts stay as they were.
    glm::vec4 Write(glm::vec4 whole, glm::vec4 value) const {
        for (int i = First; i < End; ++i)
            whole[i] = value[i - First];
        return whole;
    }
};

std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    const std::size_t dot = path.find('.');
    // Without a dot the length is npos, which takes the whole path as the name.
    return {path.substr(0, dot), dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1)};
}

[[noreturn]] void Refuse(const Object& target, std::string_view path) {
    throw std::invalid_argument(fmt::format("{} has no \"{}\" to animate", target.GetType().ShortName(), path));
}

std::optional<Parts> PartsOf(std::string_view name, Parts whole) {
    if (name.empty())
        return whole;
    // Both sets of letters share the indices 0 to 3: "g" is found at 5, and 5 % 4 is 1, the same
    // as for "y". The size is tested as well because find would also accept a run such as "xy".
    const std::size_t index = std::string_view("xyzwrgba").find(name);
    if (name.size() != 1 || index == std::string_view::npos)
        return std::nullopt;
    return Parts{static_cast<int>(index % 4), static_cast<int>(index % 4) + 1};
}

template <class Value>
bool Bind(Channel& channel, const Field& field, void* instance, Parts parts) {
    if (field.ValueType() != TypeOf<Value>())
        return false;
    const auto load = [](const void* value) -> glm::vec4 {
        if constexpr (std::is_arithmetic_v<Value>)
            return glm::vec4(static_cast<float>(*static_cast<const Value*>(value)));
        else
            return TweenValue(*static_cast<const Value*>(value));
    };
    // Get and Set keep a reference to the field and a bare pointer to the instance, so they may
    // run only while the target lives, which IsAlive tells.
    channel.Get = [&field, instance, parts, load] {
        glm::vec4 whole(0);
        field.Visit(instance, [&](const void* value) { whole = load(value); });
        return parts.Read(whole);
    };
    // Loads the current value at every write, so that parts outside the range keep what others
    // have written to them since.
    channel.Set = [&field, instance, parts, load](glm::vec4 next) {
        field.Edit(instance, [&](void* value) {
            *static_cast<Value*>(value) = TweenValue(parts.Write(load(value), next)).As<Value>();
        });
    };
    return true;
}

template <class... Values>
bool BindAny(Channel& channel, const Field& field, void* instance, Parts parts) {
    // Stops at the first type that fits; when none does, the channel is left without functions and
    // the result is false.
    return (Bind<Values>(channel, field, instance, parts) || ...);
}

Component* ComponentNamed(Node& node, std::string_view typeName) {
    const Type* type = Type::Find(typeName, &Component::StaticType());
    for (Component* component : node.Components()) {
        // The name of a base type finds a derived component too, and the first match in the node's
        // order wins.
        if (type && component->GetType().DerivesFrom(*type))
            return component;
    }
    return nullptr;
}

}

Channel Channel::Of(Object& target, std::string_view path) {
    const auto [name, rest] = SplitFirst(path);
    const Field* field = target.GetType().FindField(name);
    Parts whole;
    if (auto* node = dynamic_cast<Node*>(&target)) {
        if (Component* component = field ? nullptr : ComponentNamed(*node, name))
            return Of(*component, rest);
        // Keeps a tween of a node's field to two dimensions: a plain "Position" leaves z alone,
        // and "Rotation" turns about z only. A part named in the path replaces this range.
        whole = name == "Rotation" ? Parts{2, 3} : Parts{0, 2};
    }

    Channel channel{.Target = &target, .Path = std::string(path)};
    const std::optional<Parts> parts = PartsOf(rest, whole);
    if (!field || !parts ||
        !BindAny<float, int, bool, glm::vec2, glm::vec3, glm::vec4, Color>(channel, *field,
                                                                           target.GetType().InstanceOf(target), *parts))
        Refuse(target, path);
    return channel;
}

bool Channel::Overlaps(const Channel& other) const {
    const auto [name, part] = SplitFirst(Path);
    const auto [otherName, otherPart] = SplitFirst(other.Path);
    // "Color" overlaps "Color.a", but "Color.r" does not. A channel made from a getter and a
    // setter has no path and so overlaps nothing.
    return !name.empty() && Target == other.Target && name == otherName &&
           (part.empty() || otherPart.empty() || part == otherPart);
}

}
