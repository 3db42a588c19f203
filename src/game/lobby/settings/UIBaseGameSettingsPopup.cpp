/*
 * Flips the haptic and sound options and shows their state. The state lives in GameOptionManager:
 * a click toggles it there, then sets the icon from what the manager now says, so the popup keeps
 * no copy that could differ.
 */
#include "game/lobby/settings/UIBaseGameSettingsPopup.h"

#include "engine/core/Describe.h"
#include "game/lobby/GameOptionManager.h"
#include "kit/common/EngineExtension.h"

ENGINE_DESCRIBE(UIBaseGameSettingsPopup, UIBasePopup) {
    ENGINE_FIELDS(IconHapticOn, IconHapticOff, IconSoundOn, IconSoundOff);
    ENGINE_METHODS(OnClickHaptic, OnClickSound);
}

void UIBaseGameSettingsPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // Init is virtual. An override must call this class's version too, or the icons keep the state
    // that the layout gave them.
    Init();
}

void UIBaseGameSettingsPopup::OnClickHaptic() {
    GameOptionManager::Instance().ToggleHapticOnOff();
    SetHapticIcon();
}

void UIBaseGameSettingsPopup::OnClickSound() {
    GameOptionManager::Instance().ToggleSoundOnOff();
    SetSoundIcon();
}

void UIBaseGameSettingsPopup::Init() {
    SetHapticIcon();
    SetSoundIcon();
}

void UIBaseGameSettingsPopup::SetHapticIcon() {
    EngineExtension::SetActive(IconHapticOff, !GameOptionManager::Instance().Haptic());
}

void UIBaseGameSettingsPopup::SetSoundIcon() {
    EngineExtension::SetActive(IconSoundOff, !GameOptionManager::Instance().Sound());
}
