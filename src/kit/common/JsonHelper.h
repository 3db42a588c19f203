#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/reactive/Observable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// ISO 8601 text. One with "Z" or an offset is read as local wall time; one without is taken as it is.
ENGINE_EXTERNAL_TYPE(DateTime);

}

// A missing member and the JSON null are the same thing here: is_null().
using JsonNode = Engine::Json;

class IJsonParsable {
public:
    virtual ~IJsonParsable() = default;

    virtual void ParseFromJson(const JsonNode& jsonNode) = 0;
};

namespace InstanceFactory {

// Throws for a type without a public default constructor.
std::shared_ptr<void> CreateInstance(const Engine::Type& type);

}

// JSON for described types. What is malformed or does not fit throws Engine::JsonError. Safe on any thread.
namespace JsonHelper {

inline constexpr std::string_view EmptyObjectJson = "{}";

JsonNode Parse(std::string_view json);
// Only an object counts.
bool IsValidJson(std::string_view input);
// From the tree's binary form, which is CBOR.
JsonNode ConvertByteToJson(std::string_view bytes);

std::string ToText(const JsonNode& node, bool prettyPrint = false);

// Fields in their declared order, enumerations as numbers.
template <class T>
std::string ToJson(const T& obj, bool prettyPrint = false) {
    return ToText(Engine::WriteJson(obj, Engine::EnumStyle::Number), prettyPrint);
}

template <class T>
JsonNode ConvertToJSONObject(const T& obj) {
    JsonNode node = Engine::WriteJson(obj);
    return node.is_object() ? node : JsonNode();
}

template <class T>
JsonNode ConvertToJSONArray(const T& obj) {
    JsonNode node = Engine::WriteJson(obj);
    return node.is_array() ? node : JsonNode();
}

// The lenient mapper: numbers and texts convert into each other, enumerations match in any letter case, unknown
// members are ignored, and a null leaves the value as it is.
void Map(const JsonNode& node, const Engine::Type& type, void* value);

template <class T>
T ToObject(const std::same_as<JsonNode> auto& node) {
    T value{};
    Map(node, Engine::TypeOf<T>(), &value);
    return value;
}

template <class T>
T ToObject(const auto& json)
    requires(!std::same_as<std::remove_cvref_t<decltype(json)>, JsonNode>)
{
    return ToObject<T>(Parse(json));
}

// For a type that is known only at run time. Null for a null node.
std::shared_ptr<void> ToObject(const JsonNode& node, const Engine::Type& type);

// Nothing when the text holds something other than an array.
template <class T>
std::optional<std::vector<T>> GetJSONArray(std::string_view json) {
    const JsonNode node = Parse(json);
    return node.is_array() ? std::optional(ToObject<std::vector<T>>(node)) : std::nullopt;
}

const JsonNode& GetValue(const JsonNode& jsonNode, std::string_view key);
// Null, no children, 0, empty text or false.
bool IsEmptyOrDefault(const JsonNode& jsonNode);
bool TryGetNode(const JsonNode& jsonNode, std::string_view key, const JsonNode*& target);
bool TryGetArrayNode(const JsonNode& jsonNode, std::string_view key, const JsonNode*& target);

// Each is false, and leaves the target, when the member is missing, or is no date where one is wanted.
template <class T>
    requires(!std::invocable<T&, const JsonNode&>)
bool ReadValue(const JsonNode& jsonNode, std::string_view key, T& target) {
    const JsonNode& child = GetValue(jsonNode, key);
    if (child.is_null())
        return false;
    target = ToObject<T>(child);
    return true;
}

bool ReadValue(const JsonNode& jsonNode, std::string_view key, Engine::DateTime& target);
bool ReadValue(const JsonNode& jsonNode, std::string_view key, std::optional<Engine::DateTime>& target);

template <class T>
bool ReadValue(const JsonNode& jsonNode, std::string_view key, Engine::ReactiveProperty<T>& target) {
    T value{};
    if (!ReadValue(jsonNode, key, value))
        return false;
    target.SetValue(std::move(value));
    return true;
}

using NodeReader = std::function<void(const JsonNode&)>;
bool ReadValue(const JsonNode& jsonNode, std::string_view key, const NodeReader& parser);

// As ReadValue, but the target is reset first.
template <class T>
bool TryGetValue(const JsonNode& jsonNode, std::string_view key, T& target) {
    target = T{};
    return ReadValue(jsonNode, key, target);
}

// Reads a change set {"is_reset", "delete", "upsert"}, in that order. True when it has one of the last two.
bool ReadContainer(const JsonNode& jsonNode, std::string_view key, const NodeReader& onDelete,
                   const NodeReader& onUpsert, const std::function<void()>& onReset = {});

}
