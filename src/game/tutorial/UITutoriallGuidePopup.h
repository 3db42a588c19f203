#pragma once

#include "kit/ui/UIBasePopup.h"

namespace Game::inline UI {

// One page of a tutorial's explanations. What it says is all in its template.
class UITutoriallGuidePopup final : public UIBasePopup {
public:
    ENGINE_OBJECT(UITutoriallGuidePopup);

    // Runs once the popup has been confirmed and has closed.
    void SetCloseCallback(std::function<void()> callback) { _callback = std::move(callback); }
    // -1 outside a play.
    static int GetStageIndex();

    bool IgnoreTransparentBack() const override { return _undimmed; }
    void OnEnter() override;
    bool OnBackButton() override;
    void OnClickOk();

private:
    // For a page that talks about a hole in the tutorial's mask, which must stay bright.
    bool _undimmed = false;
    std::function<void()> _callback;
    // It still takes taps and the back key while it closes.
    bool _confirmed = false;
};

}
