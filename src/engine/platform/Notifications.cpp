/*
 * Holds the schedule in memory and mirrors it as one JSON array under a single preference key,
 * rewritten whole after a change. The constructor loads that array and drops what is already due.
 * From then on DeliverDue asks TakeDue for what has fallen due by the local clock, which also
 * updates and saves the schedule, and hands the result to the notifier.
 */
#include "engine/platform/Notifications.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view ScheduleKey = "Notifications";

} // namespace

Notifications::Notifications(Preferences& store, const Clock& clock, Notifier notifier)
    : _store(store), _clock(clock), _notifier(std::move(notifier)) {
    try {
        // A missing key reads as an empty array, so a first start has no schedule and logs
        // nothing. When an entry fails to parse, those before it stay scheduled and those after it
        // are not read.
        for (const auto& entry : nlohmann::ordered_json::parse(store.Get<std::string>(ScheduleKey, "[]")))
            _scheduled.push_back({WholeNumber<int>(entry.at("Id")), entry.at("Title"), entry.at("Text"),
                                  DateTime(WholeNumber<std::int64_t>(entry.at("LocalTime"))),
                                  entry.at("ShowInForeground"), entry.at("Repeats")});
    } catch (const std::exception& error) {
        Log::Error("The schedule of notifications is damaged: {}", error.what());
    }
    // What fell due while the game was closed is old news by now.
    TakeDue();
}

Task<void> Notifications::Initialize() {
    co_return;
}

void Notifications::Schedule(Notification notification) {
    // Removing the old entry first keeps ids unique; the replacement goes to the end of the list.
    Cancel(notification.Id);
    _scheduled.push_back(std::move(notification));
    Store();
}

void Notifications::Cancel(int id) {
    if (std::erase_if(_scheduled, [id](const Notification& scheduled) { return scheduled.Id == id; }) > 0)
        Store();
}

void Notifications::DeliverDue(bool inForeground) {
    // The due ones have left the schedule, or moved on to a later day, before the notifier runs.
    // One that is held back in the foreground is therefore not delivered later. The loop runs over
    // its own list, so a notifier that changes the schedule does not disturb it.
    for (const Notification& due : TakeDue())
        if (due.ShowInForeground || !inForeground)
            _notifier(due);
}

std::vector<Notification> Notifications::TakeDue() {
    std::vector<Notification> due;
    const DateTime now = _clock.LocalNow();
    for (Notification& notification : _scheduled) {
        if (notification.LocalTime > now)
            continue;
        // Copied before the time moves on, so the notifier sees the time at which it fell due.
        due.push_back(notification);
        // Skips the days that were missed instead of delivering once for each. Due on the 1st at
        // 9:00 and taken on the 3rd at 10:00, it is 2 whole days late, moves on by 3, and is next
        // due on the 4th at 9:00.
        if (notification.Repeats)
            notification.LocalTime = notification.LocalTime.AddDays((now - notification.LocalTime).Days() + 1);
    }
    if (!due.empty()) {
        // Repeating ones now lie after this moment, so this removes just those that do not repeat.
        // It has to follow the loop above.
        std::erase_if(_scheduled, [now](const Notification& notification) { return notification.LocalTime <= now; });
        Store();
    }
    return due;
}

void Notifications::Store() {
    auto schedule = nlohmann::ordered_json::array();
    for (const Notification& notification : _scheduled)
        schedule.push_back({{"Id", notification.Id},
                            {"Title", notification.Title},
                            {"Text", notification.Text},
                            {"LocalTime", notification.LocalTime.Ticks()},
                            {"ShowInForeground", notification.ShowInForeground},
                            {"Repeats", notification.Repeats}});
    // Text that is not valid UTF-8 gets replacement characters; with the default handler, dump
    // would throw.
    _store.Set(ScheduleKey, schedule.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace Engine
