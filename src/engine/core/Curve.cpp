/*
 * Reads, writes and evaluates curves made of cubic Hermite segments. All keys pass through the
 * constructor, which sorts them by time, and Evaluate's binary search relies on that order.
 * Evaluate first lets Wrapped bring a time past the last key back into range, then handles the
 * ends, then blends the two keys around the time. Linear curves are no separate kind: their slopes
 * are computed once and evaluated like others.
 */
#include "engine/core/Curve.h"

#include "engine/core/Describe.h"
#include "engine/core/Json.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Curve::Key> ReadKeys(const Json& json, JsonReader& reader) {
    // Read as vec4 because its reader accepts two to four numbers: [1, 5] leaves both slopes at 0.
    std::vector<glm::vec4> numbers;
    reader.Read(numbers, json);
    // The vec4 reader would also take a bare number and spread it over all four parts.
    if (!std::ranges::all_of(json, &Json::is_array))
        reader.Fail("a key is [time, value] or [time, value, inSlope, outSlope]");
    std::vector<Curve::Key> keys;
    keys.reserve(numbers.size());
    for (const glm::vec4& key : numbers)
        keys.push_back({key.x, key.y, key.z, key.w});
    return keys;
}

bool ReadCurve(Curve& curve, const Json& json, JsonReader& reader) {
    if (json.is_number()) {
        curve = Curve::Constant(ReadJson<float>(json));
    } else if (json == "Linear") {
        curve = Curve::Linear();
    } else if (!json.is_object()) {
        curve = Curve(ReadKeys(json, reader));
    } else {
        std::vector<Curve::Key> keys;
        bool linear = false;
        CurveWrap wrap = CurveWrap::Clamp;
        for (const auto& [name, member] : json.items()) {
            if (name == "Keys")
                keys = ReadKeys(member, reader);
            else if (name == "Linear")
                reader.Read(linear, member);
            else if (name == "Wrap")
                reader.Read(wrap, member);
            else
                reader.Fail("a curve has only \"Keys\", \"Linear\" and \"Wrap\"");
        }
        // Built after the loop, so the members' order does not matter. Wrap is set last, since
        // this assignment replaces the whole curve.
        curve = linear ? Curve::Linear(std::move(keys)) : Curve(std::move(keys));
        curve.Wrap = wrap;
    }
    return true;
}

void WriteCurve(const Curve& curve, Json& json) {
    json = {{"Keys", Json::array()}, {"Wrap", EnumName(curve.Wrap)}};
    for (const Curve::Key& key : curve.Keys())
        json["Keys"].push_back(WriteJson(glm::vec4(key.Time, key.Value, key.InSlope, key.OutSlope)));
}

}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order, which decides the direction of a
    // jump.
    std::ranges::stable_sort(_keys, {}, &Key::Time);
}

Curve Curve::Constant(float value) {
    return {Key{0, value}};
}

Curve Curve::Smooth() {
    return {{0, 0}, {1, 1}};
}

Curve Curve::Linear() {
    return Linear({{0, 0}, {1, 1}});
}

Curve Curve::Linear(std::vector<Key> keys) {
    Curve curve(std::move(keys));
    for (std::size_t i = 1; i < curve._keys.size(); ++i) {
        Key& left = curve._keys[i - 1];
        Key& right = curve._keys[i];
        const float span = right.Time - left.Time;
        // Keys (0, 0) and (2, 4) both get slope 2 on the side that faces the other. Keys at the
        // same time get 0 instead of a division by zero.
        left.OutSlope = right.InSlope = span > 0 ? (right.Value - left.Value) / span : 0;
    }
    return curve;
}

float Curve::Wrapped(float time) const {
    const float first = _keys.front().Time;
    const float span = _keys.back().Time - first;
    if (Wrap == CurveWrap::Clamp || time <= _keys.back().Time)
        return time;
    return first + (Wrap == CurveWrap::Loop ? Repeat(time - first, span) : PingPong(time - first, span));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty())
        return 0;
    time = Wrapped(time);
    // Written as a negation so that, under Clamp, a NaN time ends here too instead of reaching the
    // search.
    if (!(time > _keys.front().Time))
        return _keys.front().Value;
    if (time >= _keys.back().Time)
        return _keys.back().Value;

    // The first key later than time. So left->Time <= time < right->Time, and span is above zero
    // even where keys share a time.
    const auto right = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    const auto left = right - 1;
    const float span = right->Time - left->Time;
    const float t = (time - left->Time) / span;
    // The part of the Hermite form that the slopes add. For keys (0, 0) and (2, 4) with slopes 2,
    // time 0.5 gives t = 0.25: the blend yields 0.625 and the bend 0.375, together 1, which is on
    // the straight line.
    const float bend = t * (1 - t) * span * (left->OutSlope * (1 - t) - right->InSlope * t);
    return LerpUnclamped(left->Value, right->Value, t * t * (3 - 2 * t)) + bend;
}

ENGINE_DESCRIBE(Engine::Curve) {
    type.ReadsJson<ReadCurve>();
    type.WritesJson<WriteCurve>();
}

}
