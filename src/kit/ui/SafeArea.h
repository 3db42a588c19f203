#pragma once

#include "engine/ui/UiComponent.h"

#include <optional>

namespace Mox::UI {

// Keeps a panel's top and bottom inside the screen's safe area. Its offsets stay as designed.
class UISafeAreaController final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UISafeAreaController);

    void ApplySafeAreaPosition(Engine::UiRect& rt);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _screenChange.Disconnect(); }
    void OnRectReset();
    void OnResolution() { ApplySafeAreaPosition(GetRect()); }

    glm::vec2 _anchorMin{0.0f};
    glm::vec2 _anchorMax{0.0f};
    glm::vec2 _pivot{0.0f};
    glm::vec2 _offsetMin{0.0f};
    glm::vec2 _offsetMax{0.0f};
    Engine::Connection _screenChange;
};

// Stretches a background inside such a panel out to the chosen edges of its canvas. It needs anchors that stretch.
class UIBackgroundSafeAreaControl final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(UIBackgroundSafeAreaControl);

    enum eFullSize { LEFT = 1, RIGHT = 2, BOTTOM = 4, TOP = 8 };

    void Init();

    int type = LEFT | RIGHT | BOTTOM | TOP;
    // Added to each edge's position.
    float Left_Offset = 0.0f;
    float Right_Offset = 0.0f;
    float Up_Offset = 0.0f;
    float Bottom_Offset = 0.0f;

private:
    struct DesignedLayout {
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
        glm::vec2 pivot;
        glm::vec2 sizeDelta;
    };

    void OnEnable() override;
    void OnDisable() override { _screenChange.Disconnect(); }
    void InitRect();
    void SafeAreaAction();

    std::optional<DesignedLayout> _designed;
    Engine::Rect originalRect;
    Engine::Connection _screenChange;
};

}

// Keeps its node at the place and size of its canvas.
class StrechImage final : public Engine::UiComponent {
public:
    ENGINE_OBJECT(StrechImage);

private:
    void OnFrame() override;

    std::optional<std::uint32_t> _fittedVersion;
};
