/*
 * Connects the popup's text links to pages outside the game while it is open. Entering registers
 * the callback and leaving removes it; a clicked link's type is turned into an address from the
 * game's settings, which is opened if OpenUrl accepts it.
 */
#include "game/app/title/UITermsAgree.h"

#include "engine/core/Describe.h"
#include "game/data/settings/GameSystemSettings.h"
#include "kit/common/OpenUrl.h"

namespace {

std::string AddressOf(eTextLinkType type) {
    const auto settings = GameSystemSettings::Instance();
    switch (type) {
    case eTextLinkType::OpenTermOfUse:
        return settings->TermsUrl;
    case eTextLinkType::OpenPrivacyPolicy:
        return settings->PrivacyPolicyUrl;
    case eTextLinkType::OpenGDPR:
        return settings->GDPRUrl;
    case eTextLinkType::OpenCCPA:
        return settings->CCPAUrl;
    }
    // Reached only by a value outside the cases above.
    return {};
}

}

ENGINE_DESCRIBE(UITermsAgree, UIBasePopup) {
    ENGINE_METHODS(OnClickAgree);
}

void UITermsAgree::OnEnter() {
    UIBasePopup::OnEnter();
    AddTextLinkCallback(OnTextLink);
}

void UITermsAgree::OnExit() {
    UIBasePopup::OnExit();
    RemoveTextLinkCallback();
}

void UITermsAgree::OnTextLink(eTextLinkType type) {
    if (const std::string address = AddressOf(type); OpenUrl::CanOpen(address))
        OpenUrl::OpenWithTimer(address);
}
