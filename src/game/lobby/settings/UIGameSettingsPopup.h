/*
 * Declares the popup that adds the player's details to the shared option switches. Its public
 * click methods and Ref members are those that the .cpp describes to the engine, while the edit
 * handlers are private and connected in code.
 */
#pragma once

#include "game/lobby/settings/NickNameValidationCheck.h"
#include "game/lobby/settings/UIBaseGameSettingsPopup.h"

namespace Engine {
class Image;
class InputField;
class Label;
}

// The lobby's settings: the options, and the player's name, portrait, id, purchases and links.
class UIGameSettingsPopup final : public UIBaseGameSettingsPopup {
public:
    ENGINE_OBJECT(UIGameSettingsPopup);

    void OnExit() override;
    // Reads the skin index again, so that a skin picked in UISkinSettingPopup shows here.
    void OnRemoveCallback() override { SetPortrait(); }

    void OnClickPolicy();
    void OnClickFAQ();
    void OnClickPurchaseRestore();
    void OnClickCopyDeviceId();
    void OnClickModifyButton();
    void OnClickPortrait();

    Engine::Ref<Engine::InputField> NickNameInputField;
    Engine::Ref<Engine::Label> PlaceholderText;
    Engine::Ref<Engine::Label> NickNameText;
    Engine::Ref<Engine::Node> PurchaseRestoreButton;
    Engine::Ref<Engine::Label> DeviceIdText;
    Engine::Ref<Engine::Image> PortraitImage;

private:
    void Init() override;
    void InitNickNameField();
    void SetPortrait();

    void OnNickNameBeginEdit(const std::string& text);
    void OnTextValueChanged(const std::string& text);
    void OnNickNameEndEdit(const std::string& text);
    void ApplyNickName();
    // Says why, when it is not.
    bool CheckNicknameValid() const;
    std::string GetNickName() const;
    void ShowNickName(const std::string& nickName);
    void SetNickNameInputField(const std::string& nickName);
    void SetNickNameChanged(std::string_view nickName);

    // "ab12_345" gives "ab12"; with no underscore, find returns npos and the whole text is kept.
    // The result is a view into input, which must outlive it.
    static std::string_view RemoveTimeStamp(std::string_view input) { return input.substr(0, input.find('_')); }

    // Empty until InitNickNameField runs.
    std::optional<NickNameValidationCheck> _nickNameValidationCheck;
};
