#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

#include <string>
#include <string_view>

// Texts for the screens that are the same in every language.
namespace Extension {

// The two largest units: "1D 2H", "1H 0M", "59S". hideZero drops a second unit that is 0.
std::string ToRemainTimeString(Engine::TimeSpan time, bool hideZero = false);
std::string ToRemainTimeString(int sec, bool hideZero = false);
// "3D" from a day up, else "01:02:03".
std::string ToDigitRemainTimeString(Engine::TimeSpan time);
// "01:02:03", without the whole days.
std::string GetTextTime(double seconds);
// "25:01:01"
std::string GetTimeTextTotalHour(float seconds);
std::string GetOrdinalNumberString(int num);

// The word is trimmed first.
bool ContainsIgnoreCase(std::string_view target, std::string_view word);

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

bool IsNull(const auto& nullable) {
    return !nullable;
}

std::string SetTagSize(std::string_view text, float fontSize);
std::string SetTagSizeRatio(std::string_view text, float ratio);
std::string SetBoldTag(std::string_view text);
// Drops the alpha.
std::string SetColorTag(std::string_view text, Engine::Color color);

}
