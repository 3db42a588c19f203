#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/text/TextLayout.h"

namespace Engine {

// The point of the text that lies on its node.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
BOOST_DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                    LowerCenter, LowerRight)

// A text among the sprites, outside any canvas. It never wraps.
class WorldText final : public MeshRenderer {
public:
    ENGINE_OBJECT(WorldText);

    std::string Text;
    // "fonts/title" when null.
    std::shared_ptr<Engine::Font> Font;
    // An em is FontSize x CharacterSize / 10 world units, so by default FontSize is in canvas units.
    float FontSize = 36;
    float CharacterSize = 0.1f;
    TextAnchor Anchor = TextAnchor::MiddleCenter;
    TextAlignment Alignment = TextAlignment::Center;
    bool Bold = false;
    bool RichText = true;
    Engine::Color Color{1, 1, 1, 1};
    // As in TextLook.
    float OutlineWidth = 0;
    Engine::Color OutlineColor = TextLook{}.OutlineColor;
    glm::vec2 ShadowOffset{};

private:
    void OnStart() override;
    void Draw(DrawList& list) override;

    TextLayout _layout;
};

} // namespace Engine
