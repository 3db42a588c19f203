/*
 * Fills the settings popup on entry and runs the editing of the player's name. Init sets the
 * device id, the portrait and, where the layout has an input field, the name. From then on the
 * field's signals drive the edit: its start clears the text, each change is copied to the label,
 * and its end checks the name, stores it if valid and shows the stored one. The user info is the
 * one source of the name, so the popup keeps no copy.
 */
#include "game/lobby/settings/UIGameSettingsPopup.h"

#include "engine/core/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/settings/GameSystemSettings.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/tables/TableDataManager.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/economy/StoreManager.h"
#include "game/lobby/popups/UISkinSettingPopup.h"
#include "game/network/VantelServiceManager.h"
#include "game/ui/UIPopupHelper.h"
#include "kit/common/Clipboard.h"
#include "kit/common/EngineExtension.h"
#include "kit/common/OpenUrl.h"
#include "kit/ui/UIManager.h"

namespace {

constexpr int DefaultNickNameLimit = 15;

UserLocalInfo& User() {
    return ClientInfoManager::Instance().UserInfo();
}

// Empty when there is nothing to say.
std::string_view RefusalTextKey(InputValidationResult result) {
    using enum InputValidationResult;
    switch (result) {
    case Empty:
    case TooShort:
    case TooLong:
        return "error_invalid_nickname_length";
    case InvalidFormat:
        return "error_bad_nickname_text";
    case InvalidChar:
        return "error_invalid_nickname_char";
    // Valid ends here, and so do the results that the nickname check does not return:
    // InvalidLength, NotEquals and Duplicated.
    default:
        return {};
    }
}

}

ENGINE_DESCRIBE(UIGameSettingsPopup, UIBaseGameSettingsPopup) {
    ENGINE_FIELDS(NickNameInputField, PlaceholderText, NickNameText, PurchaseRestoreButton, DeviceIdText,
                  PortraitImage);
    ENGINE_METHODS(OnClickPolicy, OnClickFAQ, OnClickPurchaseRestore, OnClickCopyDeviceId, OnClickModifyButton,
                   OnClickPortrait);
}

void UIGameSettingsPopup::Init() {
    UIBaseGameSettingsPopup::Init();
    EngineExtension::SetActive(PurchaseRestoreButton, true);
    DeviceIdText->SetText(
        LocalizeManager::Instance().GetString("settings_lobby_popup_deviceid_text", User().DeviceId()));
    SetPortrait();
    // A layout may lack the field. Then no handler is connected and no nickname check is made.
    if (NickNameInputField)
        InitNickNameField();
}

void UIGameSettingsPopup::OnExit() {
    UIBasePopup::OnExit();
    // An edit may still be open when the popup closes.
    if (NickNameInputField)
        NickNameInputField->EndEditing();
}

void UIGameSettingsPopup::OnClickPolicy() {
    OpenUrl::Open(GameSystemSettings::Instance()->PolicyUrl);
}

void UIGameSettingsPopup::OnClickFAQ() {
    OpenUrl::Open(GameSystemSettings::Instance()->FAQUrl);
}

// There are three outcomes. A store that has started refreshes the no-ads state; if it has not,
// the message tells a store failure while online from a missing connection.
void UIGameSettingsPopup::OnClickPurchaseRestore() {
    // A store that has not started knows of no purchases, and would take a paid pass away.
    if (StoreManager& store = StoreManager::Instance(); store.IsInitialized()) {
        store.UpdateNoAdsState(true);
        UIPopupHelper::ShowToastMessage("purchase_restore_text", UIToastMessage::IconType::PurchaseRestore);
    } else if (Network::VantelServiceManager::IsOnline()) {
        UIPopupHelper::ShowToastMessage("store_init_failed");
    } else {
        UIPopupHelper::ShowOfflineMessage();
    }
}

void UIGameSettingsPopup::OnClickCopyDeviceId() {
    // The label shows the whole id, while the clipboard gets just the part before the first
    // underscore.
    Clipboard::SetText(RemoveTimeStamp(User().DeviceId()));
    UIPopupHelper::ShowToastMessage("settings_lobby_popup_deviceid_copy_text");
}

void UIGameSettingsPopup::OnClickPortrait() {
    Mox::UI::UIManager::Instance()->Add<UISkinSettingPopup>(OutgamePrefabPath::Instance()->Skin.UISkinSettingPopup);
}

void UIGameSettingsPopup::SetPortrait() {
    if (PortraitImage)
        PortraitImage->Sprite = LoadSkinSprite(User().SkinIndex());
}

void UIGameSettingsPopup::InitNickNameField() {
    Engine::InputField& field = *NickNameInputField;
    // Init runs on every OnEnter. Dropping the old connection first keeps one handler per signal;
    // without it a second entry would have each edit handled twice.
    const auto listen = [this](Engine::Signal<std::string>& signal, auto handler) {
        signal.Disconnect(*this);
        signal.Connect(*this, handler);
    };
    listen(field.EditBegan, &UIGameSettingsPopup::OnNickNameBeginEdit);
    listen(field.ValueChanged, &UIGameSettingsPopup::OnTextValueChanged);
    listen(field.EditEnded, &UIGameSettingsPopup::OnNickNameEndEdit);
    // The nickname check takes its upper limit from the same key.
    field.CharacterLimit =
        TableDataManager::Instance().ConstantDataTable->GetInt(ConstantKey::Nickname_Length_Max, DefaultNickNameLimit);
    // Making the check anew on each Init gives the shared word filter another chance to be built,
    // if the word table was empty before.
    _nickNameValidationCheck.emplace();
    ShowNickName(User().NickName());
}

void UIGameSettingsPopup::OnClickModifyButton() {
    // The stored name is untouched by this. It comes back through ApplyNickName if the edit yields
    // no valid one.
    ShowNickName("");
    NickNameInputField->BeginEditing();
}

void UIGameSettingsPopup::OnNickNameBeginEdit(const std::string& /*text*/) {
    ShowNickName("");
}

// The field has cut the text to its limit.
void UIGameSettingsPopup::OnTextValueChanged(const std::string& text) {
    // Sets the label alone. The field already holds this text, and writing to it here would change
    // it from within its own signal.
    SetNickNameChanged(text);
}

void UIGameSettingsPopup::OnNickNameEndEdit(const std::string& /*text*/) {
    ApplyNickName();
}

// Shows the stored name whatever the verdict, so a refused text gives way to the old name. Ending
// an edit with nothing typed counts as Empty and goes the same way.
void UIGameSettingsPopup::ApplyNickName() {
    if (CheckNicknameValid())
        User().SetNickName(GetNickName());
    ShowNickName(User().NickName());
}

bool UIGameSettingsPopup::CheckNicknameValid() const {
    // InitNickNameField fills this optional and connects the handler that leads here, so it is set
    // by the time an edit ends.
    const InputValidationResult result = _nickNameValidationCheck->GetResult(GetNickName());
    if (const std::string_view reason = RefusalTextKey(result); !reason.empty())
        UIPopupHelper::ShowToastMessage(reason);
    return InputValidationCheck::IsValid(result);
}

std::string UIGameSettingsPopup::GetNickName() const {
    return NickNameInputField ? NickNameInputField->Text() : "";
}

// Field and label are written together so that they show the same text. The field must exist; the
// label may be missing.
void UIGameSettingsPopup::ShowNickName(const std::string& nickName) {
    SetNickNameInputField(nickName);
    SetNickNameChanged(nickName);
}

void UIGameSettingsPopup::SetNickNameInputField(const std::string& nickName) {
    NickNameInputField->SetText(nickName);
}

void UIGameSettingsPopup::SetNickNameChanged(std::string_view nickName) {
    if (NickNameText)
        NickNameText->SetText(nickName);
}
