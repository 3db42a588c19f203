/*
 * Turns a tap on a link inside a label into a signal or an opened address. The id under the
 * pointer is first read as an eTextLinkType, by name or by number, and only otherwise tried as an
 * address.
 */
#include "kit/ui/UITextLink.h"

#include "engine/core/Describe.h"
#include "engine/ui/Label.h"
#include "kit/common/OpenUrl.h"

#include <charconv>

using namespace Engine;

namespace {

std::optional<eTextLinkType> ParseLinkType(std::string_view id) {
    if (const auto named = TypeOf<eTextLinkType>().As<Shape::Enum>()->ValueOf(id))
        return static_cast<eTextLinkType>(*named);
    int number = 0;
    // The number must fill the whole id: "1" gives OpenPrivacyPolicy, while "1x" and an empty id
    // give nothing.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error == std::errc() && end == id.data() + id.size())
        return static_cast<eTextLinkType>(number);
    return std::nullopt;
}

}

ENGINE_DESCRIBE(UITextLink, Engine::UiComponent) {}

void UITextLink::OnCreate() {
    UiComponent::OnCreate();
    _text = GetNode().Get<Label>();
    _text->Hittable = true;
}

void UITextLink::OnPointerClick(const UiEvent& event) {
    if (const auto linkId = _text->LinkAt(event.Position))
        HandleLink(*linkId);
}

void UITextLink::HandleLink(const std::string& linkId) {
    // An id that is neither a type nor an address that can be opened is dropped silently.
    if (const auto type = ParseLinkType(linkId))
        OnClickLink.Emit(*type);
    else if (OpenUrl::CanOpen(linkId))
        OpenUrl::Open(linkId);
}
