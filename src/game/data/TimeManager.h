#pragma once

#include "engine/core/DateTime.h"
#include "kit/common/Singleton.h"

#include <optional>

// Where the game asks for now and for day and week boundaries. Boundaries lie at 00:00 UTC; the local forms shift
// them by the offset that is in effect now, also across a change of daylight saving.
class TimeManager final : public Mox::Common::Singleton<TimeManager> {
public:
    Engine::DateTime GetCurrentLocalTime() const;
    Engine::DateTime GetCurrentLocalTimeUTC() const;
    Engine::DateTime GetCurrentServerTime() const;
    Engine::DateTime GetCurrentServerTimeUTC() const;
    // The server's clock while the game is online with its back end running, else the device's. In local time.
    Engine::DateTime GetTrustedTime() const;
    // The server's clock as its last answer in this run told it, carried on by the device's monotonic one, online or
    // not; none before its first answer. In local time.
    std::optional<Engine::DateTime> GetToldServerTime() const;

    // Follows the same clock as GetTrustedTime.
    Engine::DateTime GetNextUTCMidnightToLocalTime() const;

    // These follow the device's clock. Today's own weekday comes next in seven days.
    Engine::DateTime GetNextWeekLocal(Engine::DayOfWeek dayOfWeek) const;
    // Today for today's weekday, else that day of the week before this one.
    Engine::DateTime GetLastWeekLocal(Engine::DayOfWeek dayOfWeek) const;
    // 1 to 6, with weeks that start on Sunday.
    int GetWeekOrdinalUTC() const;

private:
    friend Singleton;
    TimeManager() = default;

    Engine::DateTime GetNextWeekUTC(Engine::DayOfWeek dayOfWeek) const;
    Engine::DateTime GetLastWeekUTC(Engine::DayOfWeek dayOfWeek) const;
};
