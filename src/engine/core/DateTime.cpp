#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr int FractionDigits = 7;

chrono::year_month_day Calendar(int64_t ticks) {
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

bool InRange(int value, int first, int last) {
    return value >= first && value <= last;
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(day, 1, 31) || !InRange(hour, 0, 23) ||
        !InRange(minute, 0, 59) || !InRange(second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok())
        return std::nullopt;
    return (chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

// Consumes a text from the front. A number that is not there reads as -1, which no field accepts.
struct Scanner {
    std::string_view Rest;

    bool Skip(char expected) {
        if (!Rest.starts_with(expected))
            return false;
        Rest.remove_prefix(1);
        return true;
    }

    bool AtDigit() const { return !Rest.empty() && InRange(Rest.front(), '0', '9'); }

    int Number(int digits) {
        int value = 0;
        for (; digits > 0; --digits, Rest.remove_prefix(1)) {
            if (!AtDigit())
                return -1;
            value = value * 10 + (Rest.front() - '0');
        }
        return value;
    }

    int NumberAfter(char separator, int digits) { return Skip(separator) ? Number(digits) : -1; }

    int64_t FractionTicks() {
        int64_t ticks = AtDigit() ? 0 : -1;
        for (int64_t weight = TimeSpan::TicksPerSecond / 10; AtDigit(); weight /= 10)
            ticks += Number(1) * weight;
        return ticks;
    }
};

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    const double rounded = std::round(milliseconds);
    if (!(std::abs(rounded) <= std::floor(Max().TotalMilliseconds()) - 1))
        throw std::out_of_range("The time span is too long.");
    return TimeSpan(static_cast<int64_t>(rounded) * TicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum))
        throw std::out_of_range("The time span is too long.");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference))
        throw std::out_of_range("The time span is too long.");
    return TimeSpan(difference);
}

DateTime::DateTime(int64_t ticks) : _ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("The date is outside the years 1 to 9999.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks || !InRange(millisecond, 0, 999))
        throw std::out_of_range("There is no such date or time of day.");
    _ticks = *ticks + millisecond * TimeSpan::TicksPerMillisecond;
}

std::optional<DateTime> DateTime::TryFromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        return std::nullopt;
    return DateTime(ticks);
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(_ticks).day()));
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text;
    while (!pattern.empty()) {
        size_t used = 1;
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [&](const auto& entry) { return pattern.starts_with(entry.first); });
        if (field != std::end(fields)) {
            used = field->first.size();
            text += fmt::format("{:0{}}", field->second, used);
        } else if (pattern.front() == 'f') {
            used = std::min({pattern.find_first_not_of('f'), pattern.size(), size_t{FractionDigits}});
            text += fmt::format("{:0{}}", _ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, used);
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(used);
    }
    return text;
}

std::optional<Timestamp> ParseIso8601(std::string_view text) {
    Scanner in{text};
    const int year = in.Number(4);
    const int month = in.NumberAfter('-', 2);
    const int day = in.NumberAfter('-', 2);
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fraction = 0;
    if (in.Skip('T') || in.Skip(' ')) {
        hour = in.Number(2);
        minute = in.NumberAfter(':', 2);
        if (in.Skip(':')) {
            second = in.Number(2);
            fraction = in.Skip('.') ? in.FractionTicks() : 0;
        }
    }
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks || fraction < 0)
        return std::nullopt;

    Timestamp stamp{DateTime(*ticks + fraction), std::nullopt};
    if (in.Skip('Z')) {
        stamp.Offset = TimeSpan::Zero();
    } else if (const bool west = in.Skip('-'); west || in.Skip('+')) {
        const int hours = in.Number(2);
        const int minutes = in.Skip(':') || in.AtDigit() ? in.Number(2) : 0;
        if (!InRange(hours, 0, 14) || !InRange(minutes, 0, 59))
            return std::nullopt;
        stamp.Offset = TimeSpan::FromMinutes((west ? -1 : 1) * (hours * 60 + minutes));
        if (!DateTime::TryFromTicks(stamp.Reading.Ticks() - stamp.Offset->Ticks()))
            return std::nullopt;
    }
    return in.Rest.empty() ? std::optional(stamp) : std::nullopt;
}

} // namespace Engine
