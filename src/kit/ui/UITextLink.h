#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEvents.h"

namespace Engine {
class Label;
}

BOOST_DEFINE_ENUM_CLASS(eTextLinkType, OpenTermOfUse, OpenPrivacyPolicy, OpenGDPR, OpenCCPA)

// Beside a rich text label. A tapped link whose id names an eTextLinkType is reported; one that is an address is
// opened.
class UITextLink final : public Engine::UiComponent, public Engine::IPointerClickListener {
public:
    ENGINE_OBJECT(UITextLink);

    void OnPointerClick(const Engine::UiEvent& event) override;

    Engine::Signal<eTextLinkType> OnClickLink;

private:
    void OnCreate() override;
    void HandleLink(const std::string& linkId);

    Engine::Ref<Engine::Label> _text;
};
