/*
 * Connects the buttons of a message box and turns a click or the back key into one result and one
 * callback. All of them go through Answer, which records the result and then removes the box with
 * the callback. OnEnter and OnExit bring the box back to a neutral state, so setters must be
 * called after it has been entered.
 */
#include "game/ui/UIMessageBox.h"

#include "engine/core/Describe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeManager.h"

using namespace Engine;

ENGINE_DESCRIBE(UIMessageBoxFrame, UIBasePopup) {
    ENGINE_FIELDS(CloseButton, TitleText, MessageText, OkButton, OkButtonText, NoButton, NoButtonText);
}
ENGINE_DESCRIBE(UIMessageBox, UIMessageBoxFrame) {}
ENGINE_DESCRIBE(UIMessageBoxOk, UIMessageBoxFrame) {}
ENGINE_DESCRIBE(UIMessageBoxOkNo, UIMessageBoxFrame) {}

void UIMessageBoxFrame::OnEnter() {
    UIResultPopup::OnEnter();
    if (CloseButton)
        CloseButton->Clicked.Connect(*this, &UIMessageBoxFrame::OnClicked_Close);
    if (OkButton)
        OkButton->Clicked.Connect(*this, &UIMessageBoxFrame::OnClicked_Ok);
    if (NoButton)
        NoButton->Clicked.Connect(*this, &UIMessageBoxFrame::OnClicked_No);
    // Whatever an earlier use of the box set is dropped here; setters called after the opening
    // then apply to this use alone.
    _onBackButtonCallback = nullptr;
    _onCloseCallback = nullptr;
    _allowBackButton = true;
    ShowCloseButton(true);
}

void UIMessageBoxFrame::OnExit() {
    UIResultPopup::OnExit();
    // Undoes the connections made in OnEnter, which makes them anew each time.
    for (const Ref<Button>& button : {CloseButton, OkButton, NoButton}) {
        if (button)
            button->Clicked.Disconnect(*this);
    }
    _onOkCallback = nullptr;
    _onNoCallback = nullptr;
}

bool UIMessageBoxFrame::OnBackButton() {
    // The answer is given before the base class handles the key, so the result is already Close by
    // then.
    Answer(UIMessageBox_Result::Close, _onBackButtonCallback);
    return UIResultPopup::OnBackButton();
}

// The first answer stands: a tap on the background while the box closes must not swap its callback for another.
void UIMessageBoxFrame::Answer(UIMessageBox_Result result, Callback callback) {
    if (Result() != UIMessageBox_Result::None)
        return;
    // Set before the removal, so that any further answer is turned away by the test above. The
    // callback is a copy, which OnExit cannot empty when it clears the members.
    SetResult(result);
    Remove(std::move(callback));
}

std::string UIMessageBoxFrame::Localize(std::string_view textKey, std::span<const FormatArg> args) {
    const LocalizeManager& texts = LocalizeManager::Instance();
    // Without arguments the text is fetched as it stands, with no formatting.
    return args.empty() ? texts.GetString(textKey) : texts.GetString(textKey, args);
}

void UIMessageBoxFrame::Show(Ref<Label> label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void UIMessageBoxFrame::ShowCaption(Ref<Label> label, const std::string& text) {
    if (!text.empty())
        Show(label, text);
}

void UIMessageBoxFrame::ShowCloseButton(bool isActive) {
    if (CloseButton)
        CloseButton->GetNode().SetActive(isActive);
}

UIMessageBoxOkNo& UIMessageBoxOkNo::SetNoButtonText(const std::string& text) {
    ShowCaption(NoButtonText, text);
    return *this;
}

UIMessageBoxOkNo& UIMessageBoxOkNo::SetNoButtonLocalizeKey(std::string_view textKey) {
    // An empty key becomes an empty text, which ShowCaption ignores, so the template's caption
    // stays and no lookup is made.
    return SetNoButtonText(textKey.empty() ? "" : Localize(textKey));
}

UIMessageBoxOkNo& UIMessageBoxOkNo::SetOnNo(Callback callback) {
    _onNoCallback = std::move(callback);
    return *this;
}
