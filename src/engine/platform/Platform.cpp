/*
 * Joins the parts of the platform that do not depend on the system: the save store's sections, the
 * reachability override, and the focus and pause states with their signals. A derived platform
 * supplies the rest and reports changes through the protected setters.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/HeapGiveBack.h"
#include "engine/platform/SaveStore.h"

#include <utility>

namespace Engine {

Platform::Platform(const std::string& dataFolder)
    : _dataFolder(dataFolder), _store(std::make_unique<SaveStore>(_dataFolder)) {
    KeepLargeBlocksOutOfTheHeap();
}

// Defined here because the header only declares SaveStore, and the unique_ptr needs the complete
// type to delete it.
Platform::~Platform() = default;

Preferences& Platform::PlainPreferences() {
    return _store->Plain;
}

Preferences& Platform::CheckedPreferences() {
    return _store->Checked;
}

Preferences& Platform::SecretPreferences() {
    return _store->Secret;
}

Preferences& Platform::SystemPreferences() {
    return _store->System;
}

const SavedGameHealth& Platform::GetSavedGameHealth() const {
    return _store->Health();
}

void Platform::CommitSavedData() {
    _store->Commit();
}

// The first id ever passed wins; on later starts newId is ignored.
std::string Platform::StoredDeviceId(std::string newId) {
    constexpr std::string_view Key = "DeviceId";
    if (!SystemPreferences().HasKey(Key))
        SystemPreferences().Set(Key, std::move(newId));
    return SystemPreferences().Get<std::string>(Key);
}

Reachability Platform::GetReachability() {
    return _reachability ? *_reachability : SystemReachability();
}

void Platform::SetReachability(Reachability reachability) {
    _reachability = reachability;
    _http.SetOffline(reachability == Reachability::None);
}

void Platform::SetFocus(bool focused) {
    // The state is updated before the signal goes out, so listeners that ask HasFocus get the new
    // value. Repeated reports of the same state emit nothing.
    if (std::exchange(_focused, focused) != focused)
        FocusChanged.Emit(focused);
}

void Platform::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        PauseChanged.Emit(paused);
}

} // namespace Engine
