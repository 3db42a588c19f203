#include "game/app/SavedGameNotice.h"

#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/ui/UIManager.h"

ENGINE_DESCRIBE(SavedGameNotice, Engine::Component) {}

namespace {

// A write that fails once and then goes through is no news. One that goes on failing is told again now and then,
// in a note that leaves the play going.
constexpr double GraceSeconds = 1;
constexpr double RepeatSeconds = 60;
constexpr float ReadingSeconds = 6;

}

void SavedGameNotice::OnFrame() {
    if (!Mox::UI::UIManager::Instance())
        return;
    const Engine::SavedGameHealth& health = Engine::Service<Engine::Platform>().GetSavedGameHealth();
    if ((!health.SetAsidePath.empty() || health.IsMissing) && !std::exchange(_toldOfDamage, true)) {
        const char* message = health.IsMissing      ? "save_missing_desc"
                              : health.IsKeptInside ? "save_unreadable_desc"
                                                    : "save_damaged_desc";
        UIPopupHelper::GetMessageBox_Ok()
            ->SetTitleLocalizeKey("save_damaged_title")
            .SetMessageLocalizeKey(message, Engine::DataFolder::ShownPath(health.SetAsidePath))
            .SetOkButtonLocalizeKey("error_popup_button")
            .Forget();
    }

    const double now = Engine::Time::UnscaledNow();
    if (health.WriteError.empty()) {
        _failingSince.reset();
        if (std::exchange(_toldOfFailure, false))
            UIPopupHelper::ShowToastMessage("save_failing_over");
        return;
    }
    if (!_failingSince)
        _failingSince = now;
    if (now - *_failingSince < GraceSeconds || (_toldOfFailure && now < _nextTelling))
        return;
    _toldOfFailure = true;
    _nextTelling = now + RepeatSeconds;
    // The system's own reason, in its own language and with a full path, goes to the log only.
    UIPopupHelper::ShowToastMessage(health.IsDiskFull ? "save_failing_full" : "save_failing_desc",
                                    UIToastMessage::IconType::None, 0, ReadingSeconds);
}
