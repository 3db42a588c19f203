/*
 * Passes deletes and saves on to the platform's checked preferences, which Store looks up on each
 * call.
 */
#include "kit/common/ObsPrefs.h"

#include "engine/async/Runtime.h"
#include "engine/platform/Platform.h"

namespace ObsPrefsStore {

Engine::Preferences& Store() {
    return Engine::Service<Engine::Platform>().CheckedPreferences();
}

void Delete(std::string_view key) {
    Store().DeleteKey(key);
}

void Save() {
    Store().Save();
}

}
