#pragma once

#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Engine {

class Asset;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws JsonError for text that is malformed or nested absurdly deep.
Json ParseJson(std::string_view text);

// Throws JsonError for text that is malformed or that opens more than `maxDepth` containers inside each other. In one
// pass, whose time grows with the text whatever it holds, so it is fit for what comes from outside. J is Json or
// nlohmann::json.
template <class J>
J ParseJsonWithin(std::string_view text, int maxDepth);
extern template Json ParseJsonWithin<Json>(std::string_view text, int maxDepth);
extern template nlohmann::json ParseJsonWithin<nlohmann::json>(std::string_view text, int maxDepth);

// The number, where it is written as a whole number and T holds it; else throws JsonError. A plain conversion would cut
// a fraction, and a number too large for T has no value at all.
template <std::integral T>
T WholeNumber(const Json& json) {
    if (json.is_number_unsigned()) {
        if (const auto value = json.get<std::uint64_t>(); std::in_range<T>(value))
            return static_cast<T>(value);
    } else if (json.is_number_integer()) {
        if (const auto value = json.get<std::int64_t>(); std::in_range<T>(value))
            return static_cast<T>(value);
    }
    throw JsonError("expected a whole number in range");
}

// Reads JSON into any described value. Fields that the JSON leaves out keep their values; lists and maps are replaced.
// Enumerations are names or numbers; a shared_ptr to a record is an object, with "$type" to choose a derived type.
// By itself it knows no assets and no nodes: the content loader derives from it.
class JsonReader {
public:
    bool AllowUnknownFields = false;
    bool IgnoreCase = false;

    virtual ~JsonReader() = default;

    void Read(const Type& type, void* value, const Json& json);
    // One member of an object, with its name on the path that errors report.
    void ReadMember(std::string_view name, const Type& type, void* value, const Json& json);
    void ReadField(const Field& field, void* record, const Json& json);

    template <class T>
    void Read(T& value, const Json& json) {
        Read(TypeOf<T>(), &value, json);
    }
    // Goes by the object's dynamic type.
    void ReadObject(Object& object, const Json& json);

    // Throws JsonError, naming the place: "Waves[2].Count: expected a whole number".
    [[noreturn]] void Fail(std::string_view problem) const;
    std::string Path() const;

    // For a shared_ptr to an Asset that is written as an address. The result is of that type, or derived from it.
    virtual std::shared_ptr<Asset> LoadAsset(const std::string& address, const Type& type);
    // For a Ref: finds the object at the path and hands it to link.Set(ref, object).
    virtual void ResolveLink(const std::string& path, const Shape::Link& link, void* ref);
    // Hears each field once it is read, so that a check can follow its marks or its AssetRefs.
    virtual void OnFieldRead(const Field& /*field*/, const void* /*value*/) {}

private:
    struct Visitor;
    class PathStep;
    // A member's name, or an index into a list.
    std::vector<std::variant<std::string_view, std::size_t>> _path;
};

enum class EnumStyle { Name, Number };

// Assets are written as their addresses, and Refs as null.
Json WriteJson(const Type& type, const void* value, EnumStyle enums = EnumStyle::Name);

template <class T>
Json WriteJson(const T& value, EnumStyle enums = EnumStyle::Name) {
    return WriteJson(TypeOf<T>(), static_cast<const void*>(&value), enums);
}

template <class T>
T ReadJson(const Json& json) {
    T value{};
    JsonReader().Read(value, json);
    return value;
}

}
