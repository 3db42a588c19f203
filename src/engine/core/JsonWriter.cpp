/*
 * Turns a described value into JSON by visiting the Form of its Type, the counterpart of
 * JsonReader. Composite shapes call WriteJson again for their parts and pass the enum style along.
 * Nothing is kept between calls, and the value is only read.
 */
#include "engine/core/Asset.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

struct Writer {
    const void* value;
    EnumStyle enums;

    Json operator()(const Shape::Bool&) const { return *static_cast<const bool*>(value); }
    Json operator()(const Shape::Double&) const { return *static_cast<const double*>(value); }
    Json operator()(const Shape::Text&) const { return *static_cast<const std::string*>(value); }
    Json operator()(const Shape::Integer& shape) const { return shape.Get(value); }
    Json operator()(const Shape::Link&) const { return nullptr; }

    // By way of its shortest text, so that 0.1f is written as 0.1.
    Json operator()(const Shape::Float&) const {
        const std::string text = fmt::to_string(*static_cast<const float*>(value));
        double widened = 0.0;
        // Widening 0.1f directly would give 0.10000000149011612; parsing its text "0.1" gives the
        // double nearest to 0.1.
        std::from_chars(text.data(), text.data() + text.size(), widened);
        return widened;
    }

    Json operator()(const Shape::Enum& shape) const {
        const std::int64_t number = shape.Get(value);
        const std::string name = shape.NameOf(number);
        // The name is used only if ValueOf finds it again; a value without such a name is written
        // as its number.
        return enums == EnumStyle::Name && shape.ValueOf(name) ? Json(name) : Json(number);
    }

    Json operator()(const Shape::Record& shape) const {
        Json json = Json::object();
        // A type's own Write function replaces the field-by-field output entirely, including the
        // IsStored test.
        if (shape.Write) {
            shape.Write(value, json);
            return json;
        }
        for (const Field& field : shape.Fields) {
            if (field.IsStored)
                field.Visit(value, [&](const void* member) {
                    json[std::string(field.Name)] = WriteJson(field.ValueType(), member, enums);
                });
        }
        return json;
    }

    Json operator()(const Shape::List& shape) const {
        Json json = Json::array();
        shape.ForEach(value, [&](const void* element) { json.push_back(WriteJson(shape.Element(), element, enums)); });
        return json;
    }

    Json operator()(const Shape::Map& shape) const {
        Json json = Json::object();
        shape.ForEach(value, [&](const void* key, const void* mapped) {
            const Json name = WriteJson(shape.Key(), key, enums);
            // Member names must be text. A key of 12 is dumped as "12", which the reader turns
            // back into a number; a text key is taken as it is, since dump would add quotes.
            json[name.is_string() ? name.get<std::string>() : name.dump()] = WriteJson(shape.Value(), mapped, enums);
        });
        return json;
    }

    Json operator()(const Shape::Optional& shape) const {
        const void* held = shape.Get(value);
        return held ? WriteJson(shape.Element(), held, enums) : Json();
    }

    Json operator()(const Shape::Shared& shape) const {
        const Type& element = shape.Element();
        const void* held = shape.Get(value);
        if (!held)
            return nullptr;
        const auto* object = static_cast<const Object*>(element.Upcast(const_cast<void*>(held), Object::StaticType()));
        // An asset with an address is written as that address alone. One without is written out in
        // full, like other objects.
        if (const auto* asset = dynamic_cast<const Asset*>(object); asset && !asset->Address().empty())
            return asset->Address();
        if (!object || object->GetType() == element)
            return WriteJson(element, held, enums);

        const Type& actual = object->GetType();
        // Reached only where the dynamic type differs from the declared one, so the reader must be
        // told which to create. The type has to write itself as an object, because update throws
        // for anything else.
        Json json = {{"$type", actual.Name}};
        json.update(WriteJson(actual, actual.InstanceOf(*object), enums));
        return json;
    }
};

}

Json WriteJson(const Type& type, const void* value, EnumStyle enums) {
    return std::visit(Writer{value, enums}, type.Form);
}

}
