/*
 * Writes a JSON node into a value through the run-time description of its type. Map passes over a
 * null and otherwise visits the type's form with a Mapper for that one level; records, lists,
 * maps, optionals and shared objects come back to Map for their parts, until single values reach
 * Read.
 */
#include "kit/common/ArgParser.h"
#include "kit/common/JsonHelper.h"

#include <fmt/format.h>

#include <cmath>

namespace JsonHelper {
namespace {

namespace Shape = Engine::Shape;

// Walks containers and records itself. A single value is coerced to the kind that its type wants, where it can be,
// and then left to the engine's reader, which checks kinds and ranges.
struct Mapper {
    const JsonNode& node;
    const Engine::Type& type;
    void* value;

    void Read(const JsonNode& coerced) const {
        Engine::JsonReader reader;
        reader.IgnoreCase = true;
        reader.Read(type, value, coerced);
    }

    const std::string& Text() const { return node.get_ref<const std::string&>(); }

    void operator()(const Shape::Text&) const { Read(node.is_number() ? JsonNode(node.dump()) : node); }

    // Whole numbers never pass through a double, which would round a 64-bit id.
    void operator()(const Shape::Integer&) const {
        std::int64_t number = 0;
        // The bound keeps the cast defined, since a double from 2^63 up does not fit an int64. The
        // cast drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
        if (node.is_number_float() && std::abs(node.get<double>()) < 0x1p63)
            Read(static_cast<std::int64_t>(node.get<double>()));
        else if (node.is_string() && ArgParser::TryToLong(Text(), number))
            Read(number);
        else
            Read(node);
    }

    // A number in text becomes that number; a name fails the parse and reaches the reader as text.
    void operator()(const Shape::Enum& shape) const { (*this)(static_cast<const Shape::Integer&>(shape)); }

    void operator()(const Shape::Double&) const {
        double number = 0;
        Read(node.is_string() && ArgParser::TryToDouble(Text(), number) ? JsonNode(number) : node);
    }

    void operator()(const Shape::Float&) const { (*this)(Shape::Double{}); }

    void operator()(const Shape::Record& shape) const {
        if (shape.Read || !node.is_object())
            return Read(node);
        for (const Engine::Field& field : shape.Fields) {
            const JsonNode& member = GetValue(node, field.Name);
            if (member.is_null())
                continue;
            try {
                field.Edit(value, [&](void* target) { Map(member, field.ValueType(), target); });
            } catch (const Engine::JsonError& error) {
                // Each level puts its field name in front, so a failure deep inside reads like
                // "outer: inner: message".
                throw Engine::JsonError(fmt::format("{}: {}", field.Name, error.what()));
            }
        }
    }

    void operator()(const Shape::List& shape) const {
        if (!node.is_array())
            return Read(node);
        shape.Clear(value);
        // A null child still adds an element, which stays as Append made it, so the positions
        // match the array's.
        for (const JsonNode& child : node)
            shape.Append(value, [&](void* element) { Map(child, shape.Element(), element); });
    }

    void operator()(const Shape::Map& shape) const {
        if (!node.is_object())
            return Read(node);
        shape.Clear(value);
        for (const auto& [name, child] : node.get_ref<const JsonNode::object_t&>()) {
            shape.Insert(value, [&](void* key, void* mapped) {
                // The name becomes a text node, so a key of an integer type is converted from "12"
                // to 12 like any value.
                Map(name, shape.Key(), key);
                Map(child, shape.Value(), mapped);
            });
        }
    }

    void operator()(const Shape::Optional& shape) const { Map(node, shape.Element(), shape.Ensure(value)); }
    // Makes a new object instead of mapping into the present one, so fields the node lacks get
    // their defaults, not their old values.
    void operator()(const Shape::Shared& shape) const { shape.Set(value, ToObject(node, shape.Element())); }
    void operator()(const Shape::Bool&) const { Read(node); }
    void operator()(const Shape::Link&) const { Read(node); }
};

}

void Map(const JsonNode& node, const Engine::Type& type, void* value) {
    if (!node.is_null())
        std::visit(Mapper{node, type, value}, type.Form);
}

}
