#include "game/app/SavedGameNotice.h"

#include "engine/core/Describe.h"
#include "engine/platform/Platform.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/ui/UIManager.h"

ENGINE_DESCRIBE(SavedGameNotice, Engine::Component) {}

void SavedGameNotice::OnFrame() {
    if (!Mox::UI::UIManager::Instance())
        return;
    const Engine::SavedGameHealth& health = Engine::Service<Engine::Platform>().GetSavedGameHealth();
    if (!health.SetAsidePath.empty() && !std::exchange(_toldOfDamage, true)) {
        UIPopupHelper::GetMessageBox_Ok()
            ->SetTitleLocalizeKey("save_damaged_title")
            .SetMessageLocalizeKey("save_damaged_desc", health.SetAsidePath)
            .SetOkButtonLocalizeKey("error_popup_button")
            .Forget();
    }
    const bool failing = !health.WriteError.empty();
    if (failing == _toldOfFailure)
        return;
    _toldOfFailure = failing;
    if (!failing) {
        UIPopupHelper::ShowToastMessage("save_failing_over");
        return;
    }
    UIPopupHelper::GetMessageBox_Ok()
        ->SetTitleLocalizeKey("save_failing_title")
        .SetMessageLocalizeKey(health.IsDiskFull ? "save_failing_full" : "save_failing_desc", health.WriteError)
        .SetOkButtonLocalizeKey("error_popup_button")
        .Forget();
}
