/*
 * Fills the toast from its open data, lays it out at once and starts a countdown that hides and
 * removes it.
 */
#include "game/ui/UIToastMessage.h"

#include "engine/async/Wait.h"
#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "kit/common/EngineExtension.h"

using namespace Engine;

ENGINE_DESCRIBE(UIToastMessage, UIBasePopup) {
    ENGINE_FIELDS(Root, MessageText, NetworkIcon, PurchaseRestoreIcon);
}

void UIToastMessage::OnEnter() {
    UIBasePopup::OnEnter();
    const auto data = GetParam<OpenData>(Mox::UI::OpenDataKey);
    if (MessageText)
        MessageText->SetText(data.Message);
    EngineExtension::SetActive(NetworkIcon, data.IconType == IconType::Network);
    EngineExtension::SetActive(PurchaseRestoreIcon, data.IconType == IconType::PurchaseRestore);
    if (Root)
        Service<UiSystem>().LayOutNow(Root->GetNode());

    // Stops the countdown of an earlier opening, which could otherwise close this message too
    // soon. The fresh source must be in place before its token is taken.
    std::exchange(_cancellationTokenSource, {}).Cancel();
    CloseAfter(data.Delay, data.Duration, _cancellationTokenSource.Token()).Forget();
}

Task<> UIToastMessage::CloseAfter(float delay, float duration, CancellationToken token) {
    // A delay of 0.5 and a duration of 1 wait 500 and then 1000 ms.
    co_await DelayMs(static_cast<int>(delay * 1000.0f), token);
    co_await DelayMs(static_cast<int>(duration * 1000.0f), token);
    GetNode().SetActive(false);
    Remove();
}
