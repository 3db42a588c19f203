#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace Engine {

// Text in the node's rectangle. Unlike other widgets it catches no pointer unless made Hittable.
class Label final : public Widget, public ILayoutContent {
public:
    ENGINE_OBJECT(Label);

    Label() { Hittable = false; }

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

    // The text as it is set now. Corners moved here are drawn so, until the text is set anew and Reshaped is raised.
    TextLayout& Layout();
    // The same with every corner back in its place. Raises nothing.
    TextLayout& RebuildLayout();
    // The id of the link under a screen point.
    std::optional<std::string> LinkAt(glm::vec2 screenPoint);

    // The width on one line, or the height at the present width.
    float ContentLength(int axis) override;

    // These are explained in TextFormat and TextLook.
    std::shared_ptr<Engine::Font> Font;
    bool AutoSize = false;
    float MinSize = 12.0f;
    TextAlignment Alignment = TextAlignment::Center;
    Engine::VerticalAlignment VerticalAlignment = Engine::VerticalAlignment::Middle;
    bool Wrap = true;
    bool RichText = true;
    bool Bold = false;
    float LineSpacing = 1.0f;
    float OutlineWidth = 0.0f;
    Engine::Color OutlineColor = TextLook().OutlineColor;
    glm::vec2 ShadowOffset{0.0f};
    Engine::Color ShadowColor = TextLook().ShadowColor;

    Signal<> Reshaped;

private:
    void Draw(DrawList& list, const WidgetPaint& paint) override;

    TextFormat Format() const;

    std::string _text;
    float _fontSize = 36.0f;
    TextLayout _layout;
};

}
