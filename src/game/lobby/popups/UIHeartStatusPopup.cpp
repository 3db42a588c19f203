/*
 * Shows the player's hearts and sells one for coins. Two paths keep the view current: a currency
 * change redraws everything through Refresh, while each update rewrites only the remaining time.
 * Both read the shared currency data, and the popup keeps no copy of its own. The listener is
 * added on entry and removed on exit, and the two must stay paired.
 */
#include "game/lobby/popups/UIHeartStatusPopup.h"

#include "engine/audio/Audio.h"
#include "engine/core/Describe.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/localization/LocalizeExtension.h"
#include "game/data/user/ClientInfoManager.h"
#include "game/lobby/UILobbyTopMenu.h"
#include "game/ui/UICoinPrice.h"
#include "kit/common/EngineExtension.h"
#include "kit/common/Extension.h"

ENGINE_DESCRIBE(UIHeartStatusPopup, UIBasePopup) {
    ENGINE_FIELDS(Root, HeartRechargeRoot, HeartFullRoot, HeartProgressImage, HeartCountText, RemainTimeText,
                  HeartPriceText);
    ENGINE_METHODS(OnClickBuyHeart);
}

void UIHeartStatusPopup::OnEnter() {
    UIBasePopup::OnEnter();
    CurrencyManager::Instance().AddCurrencyChangedListener(this);
    Init();
}

void UIHeartStatusPopup::OnExit() {
    UIBasePopup::OnExit();
    CurrencyManager::Instance().RemoveCurrencyChangedListener(this);
}

// In the frame in which the lobby's bar shows it, so that the two never differ.
void UIHeartStatusPopup::OnUpdate(float /*deltaTime*/) {
    ShowRemainTime();
}

void UIHeartStatusPopup::ShowRemainTime() {
    // With full hearts there is nothing to count down, and the label keeps its last text.
    if (RemainTimeText && !ClientInfoManager::Instance().CurrencyInfo().IsFullHeart())
        RemainTimeText->SetText(Extension::ToRemainTimeString(CurrencyManager::Instance().HeartRechargeRemainTime()));
}

void UIHeartStatusPopup::OnClickBuyHeart() {
    // The callback captures nothing of the popup, so it does not matter whether the popup is still
    // open when the answer comes.
    CurrencyManager::Instance().BuyHeart([](bool bought) {
        if (bought)
            Engine::Service<Engine::Audio>().PlayEffect("audio/sfx/heart");
        else
            OpenStoreIfOnline();
    });
}

void UIHeartStatusPopup::Init() {
    Refresh();
    ShowRemainTime();
}

void UIHeartStatusPopup::Refresh() {
    const UserCurrencyInfo& owned = ClientInfoManager::Instance().CurrencyInfo();
    const bool full = owned.IsFullHeart();
    // The casts keep the fraction: 3 of 5 hearts fill 0.6, where whole numbers would give 0.
    HeartProgressImage->FillAmount =
        full ? 1.0f : static_cast<float>(owned.Heart()) / static_cast<float>(owned.MaxHeart());
    HeartCountText->SetText(Engine::Format("{0}/{1}", owned.Heart(), owned.MaxHeart()));
    // Exactly one of the two roots is active at a time.
    EngineExtension::SetActive(HeartRechargeRoot, !full);
    EngineExtension::SetActive(HeartFullRoot, full);
    UICoinPrice::Show(*HeartPriceText, owned.HeartPriceCoin());
    // Comes last, because the new texts and the switched roots change the sizes that the layout is
    // built from.
    EngineExtension::ForceRebuildLayoutImmediate(Root);
}
