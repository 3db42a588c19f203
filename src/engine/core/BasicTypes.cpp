/*
 * Describes the basic value types to the engine's type system, so that fields of these types can
 * be read from JSON and written to it. Each Get builds its type on the first call, in a
 * function-local static, and returns the same one from then on. The Read functions return false,
 * with the value untouched, when the JSON is of a kind they do not take, and call reader.Fail when
 * the kind fits but the content does not. Colors and rectangles borrow the vec4 reader for their
 * array form.
 */
#include "engine/core/Asset.h"
#include "engine/core/Describe.h"
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {
namespace {

template <class T, class S>
const Type& Scalar(std::string_view name) {
    // There is one static for each pair of T and S, so every pair must be used with one name only.
    static const Type& type = Detail::NewType(name, S{}, Detail::CreateValue<T>);
    return type;
}

// [x, y, ...], where the axes left out keep their values, or one number for all of them.
template <class Vector>
bool ReadVector(Vector& vector, const Json& json, JsonReader& reader) {
    if (json.is_number()) {
        reader.Read(vector.x, json);
        // Spreads the number just read over all axes: 2 becomes (2, 2, 2) for a vec3.
        vector = Vector(vector.x);
        return true;
    }
    if (!json.is_array())
        return false;
    // [5, 6] read into a vec3 of (1, 2, 3) gives (5, 6, 3), while an array of one number is
    // refused.
    if (json.size() < 2 || std::cmp_greater(json.size(), Vector::length()))
        reader.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (std::size_t axis = 0; axis < json.size(); ++axis)
        reader.Read(vector[static_cast<int>(axis)], json[axis]);
    return true;
}

template <class Vector>
void WriteVector(const Vector& vector, Json& json) {
    json = Json::array();
    for (int axis = 0; axis < Vector::length(); ++axis)
        json.push_back(WriteJson(vector[axis]));
}

template <class Vector>
const Type& VectorType(std::string_view name) {
    static const Type& type = TypeBuilder<Vector>::Build(name, [](TypeBuilder<Vector>& type) {
        ENGINE_FIELDS(x, y);
        // A vec2 has no z, so this must be discarded at compile time.
        if constexpr (Vector::length() > 2)
            ENGINE_FIELDS(z);
        if constexpr (Vector::length() > 3)
            ENGINE_FIELDS(w);
        type.template ReadsJson<ReadVector<Vector>>();
        type.template WritesJson<WriteVector<Vector>>();
    });
    return type;
}

bool ReadColor(Color& color, const Json& json, JsonReader& reader) {
    if (json.is_array()) {
        // Starting from 1 makes a color without a fourth number opaque.
        glm::vec4 channels(1.0f);
        reader.Read(channels, json);
        color = {channels.x, channels.y, channels.z, channels.w};
        return true;
    }
    if (!json.is_string())
        return false;
    const std::string_view text = json.get_ref<const std::string&>();
    std::uint32_t bits = 0;
    // Comparing the end pointer makes sure that every character was a hex digit: in "#12g456"
    // parsing stops at the g.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        reader.Fail(fmt::format("\"{}\" is not #rrggbb or #rrggbbaa", text));
    // With eight digits the lowest byte is alpha: "#ff000080" splits into 0xff0000 and 0x80 / 255,
    // about 0.5.
    color = text.size() == 7 ? Color::FromHex(bits) : Color::FromHex(bits >> 8, static_cast<float>(bits & 0xffU) / 255);
    return true;
}

void WriteColor(const Color& color, Json& json) {
    // Clamped, because a channel of 2 would give 510, which takes three hex digits and makes a
    // text that ReadColor refuses.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255.0f); };
    json = fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// [x, y, width, height]
bool ReadRect(Rect& rect, const Json& json, JsonReader& reader) {
    // A lone number is turned away here, since the vec4 reader would spread it over position and
    // size.
    if (!json.is_array())
        return false;
    glm::vec4 numbers(0.0f);
    reader.Read(numbers, json);
    rect = Rect::FromSize({numbers.x, numbers.y}, {numbers.z, numbers.w});
    return true;
}

bool KeepJson(Json& value, const Json& json, JsonReader&) {
    value = json;
    return true;
}

void CopyJson(const Json& value, Json& json) {
    json = value;
}

bool ReadAssetRef(AssetRef& ref, const Json& json, JsonReader& reader) {
    // Only the key is replaced; the reference keeps the Identity it was made with.
    reader.Read(ref.Key, json);
    return true;
}

void WriteAssetRef(const AssetRef& ref, Json& json) {
    json = ref.Key;
}

}

const Type& TypeFor<bool>::Get() {
    return Scalar<bool, Shape::Bool>("bool");
}

const Type& TypeFor<float>::Get() {
    return Scalar<float, Shape::Float>("float");
}

const Type& TypeFor<double>::Get() {
    return Scalar<double, Shape::Double>("double");
}

const Type& TypeFor<std::string>::Get() {
    return Scalar<std::string, Shape::Text>("text");
}

const Type& TypeFor<glm::vec2>::Get() {
    return VectorType<glm::vec2>("vec2");
}

const Type& TypeFor<glm::vec3>::Get() {
    return VectorType<glm::vec3>("vec3");
}

const Type& TypeFor<glm::vec4>::Get() {
    return VectorType<glm::vec4>("vec4");
}

const Type& TypeFor<Color>::Get() {
    static const Type& type = TypeBuilder<Color>::Build("Color", [](TypeBuilder<Color>& type) {
        ENGINE_FIELDS(r, g, b, a);
        type.ReadsJson<ReadColor>();
        type.WritesJson<WriteColor>();
    });
    return type;
}

const Type& TypeFor<Rect>::Get() {
    static const Type& type = TypeBuilder<Rect>::Build("Rect", [](TypeBuilder<Rect>& type) {
        ENGINE_FIELDS(Min, Max);
        type.ReadsJson<ReadRect>();
    });
    return type;
}

const Type& TypeFor<Json>::Get() {
    static const Type& type = TypeBuilder<Json>::Build("Json", [](TypeBuilder<Json>& type) {
        type.ReadsJson<KeepJson>();
        type.WritesJson<CopyJson>();
    });
    return type;
}

ENGINE_DESCRIBE(Engine::Asset, Object) {}

ENGINE_DESCRIBE(Engine::AssetRef) {
    type.ReadsJson<ReadAssetRef>();
    type.WritesJson<WriteAssetRef>();
}

}
