#pragma once

#include "kit/ui/UIBasePopup.h"

// The terms of a first start. Only agreeing closes it.
class UITermsAgree final : public UIBasePopup {
public:
    ENGINE_OBJECT(UITermsAgree);

    bool IsBackButton() const override { return false; }
    void OnEnter() override;
    void OnExit() override;

    void OnClickAgree() { Remove(); }

private:
    static void OnTextLink(eTextLinkType type);
};
