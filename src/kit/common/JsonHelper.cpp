/*
 * Reads JSON text and CBOR bytes into nodes, looks up members in them and creates objects for
 * types known only at run time. The lookups go through GetValue, which answers one shared null
 * node for a missing member, so the other readers need a single null test for both cases. Dates
 * have their own path: ToLocalTime parses them for described fields, where a bad one is reported
 * to the reader, and for ReadValue, where it only gives false.
 */
#include "kit/common/JsonHelper.h"

#include "engine/async/Runtime.h"
#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"

namespace {

using Engine::DateTime;

std::optional<DateTime> ToLocalTime(const JsonNode& node) {
    const auto stamp = node.is_string() ? Engine::ParseIso8601(node.get_ref<const std::string&>()) : std::nullopt;
    if (!stamp)
        return std::nullopt;
    if (!stamp->Offset)
        return stamp->Reading;
    // The local offset minus the stamp's own: with the clock at +09:00, 12:00+02:00 shifts by 7
    // hours and reads 19:00.
    const Engine::TimeSpan shift = Engine::Service<Engine::Platform>().GetClock().UtcOffset() - *stamp->Offset;
    return DateTime::TryFromTicks(stamp->Reading.Ticks() + shift.Ticks());
}

bool ReadDate(DateTime& date, const JsonNode& node, Engine::JsonReader& reader) {
    const auto parsed = ToLocalTime(node);
    if (!parsed)
        reader.Fail(JsonHelper::ToText(node) + " is no ISO 8601 date");
    date = *parsed;
    return true;
}

void WriteDate(const DateTime& date, JsonNode& node) {
    // No offset is written, so reading the text back takes it as it is, without a shift.
    node = date.ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
}

void ForEachChild(const JsonNode& list, const JsonHelper::NodeReader& read) {
    if (!list.is_array() || !read)
        return;
    for (const JsonNode& child : list) {
        if (!child.is_null())
            read(child);
    }
}

}

const Engine::Type& Engine::TypeFor<DateTime>::Get() {
    static const Type& type = TypeBuilder<DateTime>::Build("DateTime", [](TypeBuilder<DateTime>& builder) {
        builder.ReadsJson<ReadDate>();
        builder.WritesJson<WriteDate>();
    });
    return type;
}

std::shared_ptr<void> InstanceFactory::CreateInstance(const Engine::Type& type) {
    if (!type.Create)
        throw Engine::JsonError(type.Name + " has no public default constructor");
    return type.Create();
}

namespace JsonHelper {

JsonNode Parse(std::string_view json) {
    return Engine::ParseJson(json);
}

bool IsValidJson(std::string_view input) {
    try {
        return Parse(input).is_object();
    } catch (const Engine::JsonError&) {
        return false;
    }
}

JsonNode ConvertByteToJson(std::string_view bytes) {
    try {
        return JsonNode::from_cbor(bytes);
    } catch (const JsonNode::exception& error) {
        throw Engine::JsonError(error.what());
    }
}

std::string ToText(const JsonNode& node, bool prettyPrint) {
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return node.dump(prettyPrint ? 4 : -1, ' ', false, JsonNode::error_handler_t::replace);
}

std::shared_ptr<void> ToObject(const JsonNode& node, const Engine::Type& type) {
    // Tested before the instance is made, so a null node never throws for a type without a default
    // constructor.
    if (node.is_null())
        return nullptr;
    auto instance = InstanceFactory::CreateInstance(type);
    Map(node, type, instance.get());
    return instance;
}

const JsonNode& GetValue(const JsonNode& jsonNode, std::string_view key) {
    // Static because a reference to it is returned. A found member's reference points into
    // jsonNode and lasts no longer than that.
    static const JsonNode missing;
    const auto found = jsonNode.find(key);
    return found == jsonNode.end() ? missing : *found;
}

bool IsEmptyOrDefault(const JsonNode& jsonNode) {
    // empty() is false for numbers, text and booleans whatever they hold, so these need their own
    // comparisons. 0.0 equals 0 here.
    return jsonNode.empty() || jsonNode == 0 || jsonNode == "" || jsonNode == false;
}

bool TryGetNode(const JsonNode& jsonNode, std::string_view key, const JsonNode*& target) {
    const JsonNode& child = GetValue(jsonNode, key);
    target = child.is_null() ? nullptr : &child;
    return target != nullptr;
}

bool TryGetArrayNode(const JsonNode& jsonNode, std::string_view key, const JsonNode*& target) {
    const JsonNode& child = GetValue(jsonNode, key);
    target = child.is_array() ? &child : nullptr;
    return target != nullptr;
}

bool ReadValue(const JsonNode& jsonNode, std::string_view key, DateTime& target) {
    const auto date = ToLocalTime(GetValue(jsonNode, key));
    target = date.value_or(target);
    return date.has_value();
}

bool ReadValue(const JsonNode& jsonNode, std::string_view key, std::optional<DateTime>& target) {
    const auto date = ToLocalTime(GetValue(jsonNode, key));
    if (date)
        target = date;
    return date.has_value();
}

bool ReadValue(const JsonNode& jsonNode, std::string_view key, const NodeReader& parser) {
    const JsonNode& child = GetValue(jsonNode, key);
    if (child.is_null())
        return false;
    if (parser)
        parser(child);
    // True also without a parser: the result tells only that the member is there.
    return true;
}

bool ReadContainer(const JsonNode& jsonNode, std::string_view key, const NodeReader& onDelete,
                   const NodeReader& onUpsert, const std::function<void()>& onReset) {
    const JsonNode& changes = GetValue(jsonNode, key);
    if (onReset && GetValue(changes, "is_reset") == true)
        onReset();
    const JsonNode& deleted = GetValue(changes, "delete");
    const JsonNode& upserted = GetValue(changes, "upsert");
    ForEachChild(deleted, onDelete);
    ForEachChild(upserted, onUpsert);
    // Tells of the lists, not of the reset: {"is_reset": true} alone calls onReset and still gives
    // false, while an empty "delete" array gives true.
    return !deleted.is_null() || !upserted.is_null();
}

}
