#pragma once

#include "engine/async/Task.h"
#include "engine/core/DateTime.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Clock;
class Preferences;

struct Notification {
    int Id = 0;
    std::string Title;
    std::string Text;
    DateTime LocalTime;
    bool ShowInForeground = false;
    // Again at the same time every day.
    bool Repeats = false;
};

// Local notifications. The schedule is saved; one that falls due while the game runs goes to the system's notifier.
class Notifications {
public:
    using Notifier = std::function<void(const Notification&)>;

    Notifications(Preferences& store, const Clock& clock, Notifier notifier);

    // Completes when notifications may be scheduled. A phone would ask the player here.
    Task<void> Initialize();

    // Replaces the one with the same id.
    void Schedule(Notification notification);
    void Cancel(int id);
    const std::vector<Notification>& Scheduled() const { return _scheduled; }

    void DeliverDue(bool inForeground);

private:
    std::vector<Notification> TakeDue();
    void Store();

    Preferences& _store;
    const Clock& _clock;
    Notifier _notifier;
    std::vector<Notification> _scheduled;
};

} // namespace Engine
