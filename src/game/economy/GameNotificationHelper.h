#pragma once

// The game's two local notifications. Each does nothing without its row in the local-push table.
namespace GameNotificationHelper {

// For tomorrow, at the hour of the attendance reminder.
void ReserveAttendanceNotification();
// For the moment when the last missing heart is back.
void ReserveMaxHeartNotification();
// Only when hearts are full.
void CancelMaxHeartNotification();

}
