/*
 * Fills a value in memory from JSON by visiting the Form of its Type. Visitor has one overload for
 * each kind of shape, and those for records, lists, maps and pointers call back into the reader
 * for their parts. On the way down, PathStep objects keep _path in step with the position, so that
 * Fail can name the place. A failure leaves as an exception, and nothing here puts back what was
 * written before it. LoadAsset and ResolveLink refuse in this class, so addresses and node paths
 * need a reader that overrides them.
 */
#include "engine/core/Asset.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

// Pushes one step for as long as it lives. The destructor also runs when an exception passes, so
// the path is balanced again after a failed read. A name is held as a view, so its text must
// outlive the step.
class JsonReader::PathStep {
public:
    PathStep(JsonReader& reader, std::variant<std::string_view, std::size_t> step) : _reader(reader) {
        _reader._path.push_back(step);
    }
    ~PathStep() { _reader._path.pop_back(); }

private:
    JsonReader& _reader;
};

struct JsonReader::Visitor {
    JsonReader& reader;
    const Type& type;
    void* value;
    const Json& json;

    void Expect(bool holds, std::string_view what) const {
        if (!holds)
            reader.Fail(fmt::format("expected {}, found {}", what, json.type_name()));
    }

    // Only for JSON already known to be a string; for other kinds get_ref throws the library's own
    // error, not JsonError.
    const std::string& Text() const { return json.get_ref<const std::string&>(); }

    void operator()(const Shape::Bool&) const {
        Expect(json.is_boolean(), "true or false");
        *static_cast<bool*>(value) = json.get<bool>();
    }

    void operator()(const Shape::Float&) const {
        Expect(json.is_number(), "a number");
        // Compared as a double, before narrowing: 1e39 is a fine double but lies beyond the
        // largest float, about 3.4e38.
        if (std::abs(json.get<double>()) > std::numeric_limits<float>::max())
            reader.Fail("the number is out of range");
        *static_cast<float*>(value) = json.get<float>();
    }

    void operator()(const Shape::Double&) const {
        Expect(json.is_number(), "a number");
        *static_cast<double*>(value) = json.get<double>();
    }

    void operator()(const Shape::Text&) const {
        Expect(json.is_string() || json.is_null(), "text");
        *static_cast<std::string*>(value) = json.is_null() ? std::string() : Text();
    }

    void operator()(const Shape::Integer& shape) const {
        Expect(json.is_number_integer(), "a whole number");
        // Unsigned numbers count as integers too, and one above the signed 64-bit maximum would
        // wrap when fetched as signed: 9223372036854775808 would turn negative and might then pass
        // for a valid value.
        const bool tooLarge = json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
        if (tooLarge || !shape.Set(value, json.get<std::int64_t>()))
            reader.Fail("the number is out of range");
    }

    void operator()(const Shape::Enum& shape) const {
        // Whatever is not text takes the integer path, which also rejects what is not a whole
        // number.
        if (!json.is_string())
            return (*this)(static_cast<const Shape::Integer&>(shape));
        const auto number = shape.ValueOf(Text(), reader.IgnoreCase);
        if (!number) {
            std::string names;
            for (const auto& entry : shape.Entries)
                names += fmt::format(" {}", entry.Name);
            reader.Fail(fmt::format("\"{}\" is not one of:{}", Text(), names));
        }
        shape.Set(value, *number);
    }

    void operator()(const Shape::Record& shape) const {
        // A type's own Read function goes first. If it returns false, the JSON is read field by
        // field instead.
        if (shape.Read && shape.Read(value, json, reader))
            return;
        Expect(json.is_object(), type.ShortName());
        // Walks the JSON's members, not the type's fields, which is why fields left out keep their
        // values. "$type" is let through because ChosenType has already dealt with it.
        for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
            if (const Field* field = type.FindField(name, reader.IgnoreCase))
                reader.ReadField(*field, value, member);
            else if (name != "$type" && !reader.AllowUnknownFields)
                reader.Fail(fmt::format("{} has no field \"{}\"", type.ShortName(), name));
        }
    }

    void operator()(const Shape::List& shape) const {
        Expect(json.is_array() || json.is_null(), "a list");
        shape.Clear(value);
        // Null has size 0, so it leaves the list empty.
        for (std::size_t i = 0; i < json.size(); ++i) {
            const PathStep step(reader, i);
            shape.Append(value, [&](void* element) { reader.Read(shape.Element(), element, json[i]); });
        }
    }

    void operator()(const Shape::Map& shape) const {
        Expect(json.is_object() || json.is_null(), "an object");
        shape.Clear(value);
        // Must come before the loop, since get_ref would throw on null.
        if (json.is_null())
            return;
        for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
            const PathStep step(reader, name);
            shape.Insert(value, [&](void* key, void* mapped) {
                reader.Read(shape.Key(), key, KeyAsValue(name, shape.Key()));
                reader.Read(shape.Value(), mapped, member);
            });
        }
    }

    // Member names are always text, also where the key is a number.
    static Json KeyAsValue(const std::string& name, const Type& keyType) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
        // The whole name must parse: "12" becomes the number 12, while "12a" stays text. For a map
        // with text keys "12" stays text as well.
        const bool isNumber = error == std::errc() && end == name.data() + name.size();
        return isNumber && !keyType.As<Shape::Text>() ? Json(number) : Json(name);
    }

    void operator()(const Shape::Optional& shape) const {
        if (json.is_null())
            shape.Reset(value);
        else
            reader.Read(shape.Element(), shape.Ensure(value), json);
    }

    // Null, or an empty address for an asset, clears the pointer. Other text for an asset goes to
    // LoadAsset. Anything else is read into a new object of the type that ChosenType picks.
    void operator()(const Shape::Shared& shape) const {
        const Type& element = shape.Element();
        const bool isAsset = element.DerivesFrom(Asset::StaticType());
        if (json.is_null() || (isAsset && json.is_string() && Text().empty()))
            return shape.Set(value, nullptr);
        if (isAsset && json.is_string()) {
            const std::shared_ptr<Asset> asset = reader.LoadAsset(Text(), element);
            if (asset && !asset->GetType().DerivesFrom(element))
                reader.Fail(fmt::format("\"{}\" is not a {}", Text(), element.ShortName()));
            // This shared_ptr shares ownership with the asset but points at its element part,
            // whose address can differ from that of the Asset base.
            return shape.Set(value, asset ? std::shared_ptr<void>(asset, element.InstanceOf(*asset)) : nullptr);
        }

        const Type& actual = ChosenType(element);
        if (!actual.Create)
            reader.Fail(fmt::format("\"$type\" must name a kind of {}", element.ShortName()));
        const std::shared_ptr<void> instance = actual.Create();
        // The new object is filled completely, and an asset has had OnLoaded called, before the
        // pointer is set. If reading throws, the old pointer is still in place.
        reader.Read(actual, instance.get(), json);
        if (isAsset)
            static_cast<Asset*>(actual.Upcast(instance.get(), Asset::StaticType()))->OnLoaded();
        shape.Set(value, std::shared_ptr<void>(instance, actual.Upcast(instance.get(), element)));
    }

    const Type& ChosenType(const Type& base) const {
        // On JSON that is not an object, find gives end(), so the base type is used and its own
        // reading decides whether the JSON fits.
        const auto name = json.find("$type");
        if (name == json.end())
            return base; // NOLINT(bugprone-return-const-ref-from-parameter): types are described for good
        const Type* chosen = name->is_string() ? Type::Find(name->get_ref<const std::string&>(), &base) : nullptr;
        if (!chosen)
            reader.Fail(fmt::format("{} does not name one kind of {}", name->dump(), base.ShortName()));
        return *chosen;
    }

    void operator()(const Shape::Link& shape) const {
        Expect(json.is_string() || json.is_null(), "a node's path");
        if (json.is_null())
            shape.Set(value, nullptr);
        else
            reader.ResolveLink(Text(), shape, value);
    }
};

void JsonReader::Read(const Type& type, void* value, const Json& json) {
    std::visit(Visitor{*this, type, value, json}, type.Form);
}

void JsonReader::ReadMember(std::string_view name, const Type& type, void* value, const Json& json) {
    const PathStep step(*this, name);
    Read(type, value, json);
}

void JsonReader::ReadField(const Field& field, void* record, const Json& json) {
    const PathStep step(*this, field.Name);
    // OnFieldRead runs while the field's step is still on the path, so a Fail from an override
    // names this field.
    field.Edit(record, [&](void* value) {
        Read(field.ValueType(), value, json);
        OnFieldRead(field, value);
    });
}

void JsonReader::ReadObject(Object& object, const Json& json) {
    const Type& type = object.GetType();
    // Fields are looked up in the dynamic type, so the address must be that of the whole instance
    // and not of its Object base.
    Read(type, type.InstanceOf(object), json);
}

std::string JsonReader::Path() const {
    std::string path;
    for (const auto& step : _path) {
        if (const auto* name = std::get_if<std::string_view>(&step))
            path += fmt::format("{}{}", path.empty() ? "" : ".", *name);
        else
            path += fmt::format("[{}]", std::get<std::size_t>(step));
    }
    return path;
}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonError(_path.empty() ? std::string(problem) : fmt::format("{}: {}", Path(), problem));
}

std::shared_ptr<Asset> JsonReader::LoadAsset(const std::string& address, const Type&) {
    // Fail never returns, so no result is needed here.
    Fail(fmt::format("the asset \"{}\" cannot be loaded here", address));
}

void JsonReader::ResolveLink(const std::string& path, const Shape::Link&, void*) {
    Fail(fmt::format("the node \"{}\" cannot be reached from here", path));
}

}
