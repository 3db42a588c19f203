/*
 * Shows one page until it is confirmed, and logs its start and its completion as tutorial actions.
 * The button and the back key both go through OnClickOk.
 */
#include "game/tutorial/UITutoriallGuidePopup.h"

#include "engine/core/Describe.h"
#include "game/network/ActionInfo.h"
#include "game/network/VantelServiceManager.h"
#include "game/play/GameInstance.h"

namespace Game::inline UI {

using namespace Network;

ENGINE_DESCRIBE(Game::UI::UITutoriallGuidePopup, UIBasePopup) {
    ENGINE_FIELDS(_undimmed);
    ENGINE_METHODS(OnClickOk);
}

int UITutoriallGuidePopup::GetStageIndex() {
    return GameInstance::IsValidInstance() && GameInstance::Current().Stage ? GameInstance::Current().Stage->Index : -1;
}

void UITutoriallGuidePopup::OnEnter() {
    UIBasePopup::OnEnter();
    // Lets a popup object that is entered again be confirmed again.
    _confirmed = false;
    VantelServiceManager::Instance()->SendActionLog(CatetoryType::TUTORIAL, ActionType::START);
}

bool UITutoriallGuidePopup::OnBackButton() {
    OnClickOk();
    return UIBasePopup::OnBackButton();
}

void UITutoriallGuidePopup::OnClickOk() {
    // The exchange answers the old value, so the first call goes on and later ones return here.
    if (std::exchange(_confirmed, true))
        return;
    VantelServiceManager::Instance()->SendActionLog(CatetoryType::TUTORIAL, ActionType::COMPLETE,
                                                    ActionInfo().Add(ActionInfoType::stage, GetStageIndex()));
    // The member is emptied, so the callback cannot run for a later showing.
    Remove(std::exchange(_callback, nullptr));
}

}
