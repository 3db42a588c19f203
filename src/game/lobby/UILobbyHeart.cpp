/*
 * Shows the heart count, or an unlimited period during which the number is hidden, together with a
 * text that is either a countdown or the "full" message. Changes of currency refresh everything,
 * while the page's frame updates touch only the countdown. A running period takes precedence over
 * the ordinary recharge.
 */
#include "game/lobby/UILobbyHeart.h"

#include "engine/core/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeManager.h"
#include "game/data/settings/OutgamePrefabPath.h"
#include "game/data/user/ClientInfoManager.h"
#include "kit/assets/AssetService.h"
#include "kit/common/EngineExtension.h"
#include "kit/common/Extension.h"

ENGINE_DESCRIBE(UILobbyHeart, Engine::UiComponent) {
    ENGINE_FIELDS(HeartIconRect, HeartIcon, HeartText, RemainTimeText);
}

void UILobbyHeart::OnEnter() {
    CurrencyManager::Instance().AddCurrencyChangedListener(this);
    SetHeartIcon();
    SetHeartAmountText();
}

void UILobbyHeart::OnExit() {
    CurrencyManager::Instance().RemoveCurrencyChangedListener(this);
}

// The arguments are ignored and the values read again from the managers. UpdateHeartDesc comes
// last because during a period SetHeartAmountText writes the "full" message, which the countdown
// must then replace.
void UILobbyHeart::OnChanged(int /*heart*/, int /*gold*/) {
    SetHeartIcon();
    SetHeartAmountText();
    UpdateHeartDesc();
}

void UILobbyHeart::UpdateHeartDesc() {
    const CurrencyManager& currencies = CurrencyManager::Instance();
    if (currencies.EnablePeriodHeart())
        RemainTimeText->SetText(Extension::ToRemainTimeString(currencies.PeriodHeartRemainTime()));
    else if (!ClientInfoManager::Instance().CurrencyInfo().IsFullHeart())
        RemainTimeText->SetText(Extension::ToRemainTimeString(currencies.HeartRechargeRemainTime()));
}

void UILobbyHeart::SetHeartIcon() {
    const bool unlimited = CurrencyManager::Instance().EnablePeriodHeart();
    const auto* icon = OutgamePrefabPath::Instance()->GetSetting(unlimited ? ITEMTYPE::PERIODHEART : ITEMTYPE::HEART);
    // Without a setting for the item the icon stays as it was.
    if (HeartIcon && icon)
        HeartIcon->Sprite = Ostrel::AssetService::LoadAsset<Engine::Sprite>(icon->IconImageKey);
    EngineExtension::SetActive(HeartText, !unlimited);
}

void UILobbyHeart::SetHeartAmountText() {
    const UserCurrencyInfo& owned = ClientInfoManager::Instance().CurrencyInfo();
    if (CurrencyManager::Instance().EnablePeriodHeart() || owned.IsFullHeart())
        RemainTimeText->SetText(LocalizeManager::Instance().GetString("heartcharge_ui_full"));
    HeartText->SetText(std::to_string(owned.Heart()));
}
