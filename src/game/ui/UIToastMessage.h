#pragma once

#include "kit/ui/UIBasePopup.h"

namespace Engine {
class Label;
}

// A short message that closes by itself. Its template has no close animation: it is hidden by then.
class UIToastMessage final : public UIBasePopup {
public:
    ENGINE_OBJECT(UIToastMessage);

    enum class IconType { None, Network, PurchaseRestore };

    struct OpenData {
        std::string Message;
        UIToastMessage::IconType IconType{};
        // It shows at once, and for the sum of the two, in seconds.
        float Delay = 0.0f;
        float Duration = 0.0f;
    };

    bool IsBackButton() const override { return false; }
    bool IgnoreTransparentBack() const override { return true; }
    void OnEnter() override;

    Engine::Ref<Engine::UiRect> Root;
    Engine::Ref<Engine::Label> MessageText;
    Engine::Ref<Engine::Node> NetworkIcon;
    Engine::Ref<Engine::Node> PurchaseRestoreIcon;

private:
    void OnDisable() override { _cancellationTokenSource.Cancel(); }

    Engine::Task<> CloseAfter(float delay, float duration, Engine::CancellationToken token);

    Engine::CancellationSource _cancellationTokenSource;
};
