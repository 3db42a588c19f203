/*
 * Answers what time it is from two clocks, the device's and the server's, and derives day and week
 * boundaries from UTC dates. The next midnight follows the server while FollowsServer holds, but
 * the week calculations read the device's clock throughout. The class keeps no state of its own.
 */
#include "game/data/TimeManager.h"

#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"
#include "game/network/VantelServiceManager.h"
#include "kit/backend/VantelService.h"
#include "kit/backend/VantelSystemBase.h"

using Engine::DateTime;
using Engine::DayOfWeek;

namespace {

const Engine::Clock& DeviceClock() {
    return Engine::Service<Engine::Platform>().GetClock();
}

bool FollowsServer() {
    return Network::VantelServiceManager::IsOnline() && Ostrel::VantelService::Running();
}

// Negative when the wanted day comes earlier in the week's numbering; the callers then shift by 7.
int DaysBetween(DayOfWeek from, DayOfWeek to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

}

DateTime TimeManager::GetCurrentLocalTime() const {
    return DeviceClock().LocalNow();
}

DateTime TimeManager::GetCurrentLocalTimeUTC() const {
    return DeviceClock().UtcNow();
}

DateTime TimeManager::GetCurrentServerTime() const {
    return Ostrel::VantelSystemBase::ServerTime();
}

DateTime TimeManager::GetCurrentServerTimeUTC() const {
    return Ostrel::VantelSystemBase::ServerTimeUTC();
}

DateTime TimeManager::GetTrustedTime() const {
    return FollowsServer() ? GetCurrentServerTime() : GetCurrentLocalTime();
}

std::optional<DateTime> TimeManager::GetToldServerTime() const {
    if (!Ostrel::VantelSystemBase::IsServerTimeTold())
        return std::nullopt;
    return GetCurrentServerTime();
}

DateTime TimeManager::GetNextUTCMidnightToLocalTime() const {
    const DateTime now = FollowsServer() ? GetCurrentServerTimeUTC() : GetCurrentLocalTimeUTC();
    // At 23:00 UTC on the 4th with an offset of +9 hours, the boundary is 00:00 UTC on the 5th,
    // returned as 09:00.
    return now.Date().AddDays(1) + DeviceClock().UtcOffset();
}

DateTime TimeManager::GetNextWeekLocal(DayOfWeek dayOfWeek) const {
    return GetNextWeekUTC(dayOfWeek) + DeviceClock().UtcOffset();
}

DateTime TimeManager::GetLastWeekLocal(DayOfWeek dayOfWeek) const {
    return GetLastWeekUTC(dayOfWeek) + DeviceClock().UtcOffset();
}

DateTime TimeManager::GetNextWeekUTC(DayOfWeek dayOfWeek) const {
    const DateTime today = GetCurrentLocalTimeUTC().Date();
    const int days = DaysBetween(today.Weekday(), dayOfWeek);
    // On a Wednesday, Friday is 2 days ahead, Monday gives -2 and so 5, and Wednesday gives 0 and
    // so 7.
    return today.AddDays(days > 0 ? days : days + 7);
}

DateTime TimeManager::GetLastWeekUTC(DayOfWeek dayOfWeek) const {
    const DateTime today = GetCurrentLocalTimeUTC().Date();
    const int days = DaysBetween(today.Weekday(), dayOfWeek);
    // On a Wednesday, Monday gives -2 and so goes back 9 days, while Friday gives 2 and goes back
    // 5.
    return today.AddDays(days == 0 ? 0 : days - 7);
}

int TimeManager::GetWeekOrdinalUTC() const {
    const DateTime now = GetCurrentLocalTimeUTC();
    const DateTime first(now.Year(), now.Month(), 1);
    // The weekday of the 1st counts the empty places before it. If that is a Friday (5), the 2nd
    // gives 6 / 7 + 1 = 1 and the 3rd gives 7 / 7 + 1 = 2.
    return (static_cast<int>(first.Weekday()) + now.Day() - 1) / 7 + 1;
}
