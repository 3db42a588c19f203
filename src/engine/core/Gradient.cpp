/*
 * Reads, writes and samples colour gradients. The constructor sorts the stops by time, and
 * Evaluate relies on that order for its search. The two JSON functions are hooked into the type's
 * description, so readers and writers reach them through the Record shape.
 */
#include "engine/core/Gradient.h"

#include "engine/core/Describe.h"
#include "engine/core/Json.h"

#include <algorithm>

namespace Engine {
namespace {

bool ReadGradient(Gradient& gradient, const Json& json, JsonReader& reader) {
    const Json list = json.is_array() ? json : Json::array({json});
    std::vector<Gradient::Stop> stops(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_array() && list[i].size() == 2) {
            reader.Read(stops[i].Time, list[i][0]);
            reader.Read(stops[i].Value, list[i][1]);
        } else {
            // Three plain colours get the times 0, 0.5 and 1; a single one gets 0, since
            // InverseLerp gives 0 for equal ends.
            stops[i].Time = InverseLerp(0, static_cast<float>(list.size() - 1), static_cast<float>(i));
            reader.Read(stops[i].Value, list[i]);
        }
    }
    gradient = Gradient(std::move(stops));
    return true;
}

void WriteGradient(const Gradient& gradient, Json& json) {
    json = Json::array();
    for (const Gradient::Stop& stop : gradient.Stops())
        json.push_back(Json::array({WriteJson(stop.Time), WriteJson(stop.Value)}));
}

}

Gradient::Gradient(std::vector<Stop> stops) : _stops(std::move(stops)) {
    std::ranges::stable_sort(_stops, {}, &Stop::Time);
}

Color Gradient::Evaluate(float time) const {
    if (_stops.empty())
        return Color::White();
    // Written as a negation so that NaN also ends here.
    if (!(time > _stops.front().Time))
        return _stops.front().Value;
    if (time >= _stops.back().Time)
        return _stops.back().Value;
    // The checks above leave a stop on either side of time, so right - 1 is valid.
    const auto right = std::ranges::upper_bound(_stops, time, {}, &Stop::Time);
    const auto left = right - 1;
    return Lerp(left->Value, right->Value, InverseLerp(left->Time, right->Time, time));
}

ENGINE_DESCRIBE(Engine::Gradient) {
    type.ReadsJson<ReadGradient>();
    type.WritesJson<WriteGradient>();
}

}
