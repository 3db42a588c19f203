#include "kit/common/Extension.h"

#include "engine/core/Format.h"
#include "engine/core/Utf8.h"

#include <fmt/format.h>

#include <algorithm>

namespace Extension {

using Engine::TimeSpan;

std::string ToRemainTimeString(TimeSpan time, bool hideZero) {
    const auto twoUnits = [&](int first, char firstUnit, int second, char secondUnit) {
        return hideZero && second == 0 ? fmt::format("{}{}", first, firstUnit)
                                       : fmt::format("{}{} {}{}", first, firstUnit, second, secondUnit);
    };
    if (time.Days() > 0)
        return twoUnits(time.Days(), 'D', time.Hours(), 'H');
    if (time.Hours() > 0)
        return twoUnits(time.Hours(), 'H', time.Minutes(), 'M');
    if (time.Minutes() > 0)
        return twoUnits(time.Minutes(), 'M', time.Seconds(), 'S');
    return fmt::format("{}S", std::max(time.Seconds(), 0));
}

std::string ToRemainTimeString(int sec, bool hideZero) {
    return ToRemainTimeString(TimeSpan::FromSeconds(sec), hideZero);
}

std::string ToDigitRemainTimeString(TimeSpan time) {
    if (time.Days() > 0)
        return fmt::format("{}D", time.Days());
    return Engine::Format(R"({0:hh\:mm\:ss})", std::max(time, TimeSpan::Zero()));
}

std::string GetTextTime(double seconds) {
    return Engine::Format(R"({0:hh\:mm\:ss})", TimeSpan::FromSeconds(std::max(0.0, seconds)));
}

std::string GetTimeTextTotalHour(float seconds) {
    const TimeSpan time = TimeSpan::FromSeconds(std::max(0.0f, seconds));
    return Engine::Format(R"({0:00}:{1:mm\:ss})", time.Ticks() / TimeSpan::TicksPerHour, time);
}

std::string GetOrdinalNumberString(int num) {
    if (num <= 0)
        return std::to_string(num);
    constexpr const char* Suffixes[] = {"th", "st", "nd", "rd"};
    const bool isTeen = num % 100 / 10 == 1;
    return std::to_string(num) + Suffixes[isTeen || num % 10 > 3 ? 0 : num % 10];
}

bool ContainsIgnoreCase(std::string_view target, std::string_view word) {
    using namespace Engine::Utf8;
    return ToUpper(target).find(ToUpper(Trim(word))) != std::string::npos;
}

std::string SetTagSize(std::string_view text, float fontSize) {
    return fmt::format("<size={}>{}</size>", Engine::RoundToInt(fontSize), text);
}

std::string SetTagSizeRatio(std::string_view text, float ratio) {
    return fmt::format("<size={}%>{}</size>", Engine::RoundToInt(ratio), text);
}

std::string SetBoldTag(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string SetColorTag(std::string_view text, Engine::Color color) {
    const auto byte = [](float channel) { return Engine::RoundToInt(Engine::Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

}
