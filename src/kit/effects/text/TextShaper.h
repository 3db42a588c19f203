#pragma once

#include "engine/ui/Label.h"

#include <span>

namespace Ostrel {

// The base of the components that move the characters of the label on their node, each time that it is set anew.
// Disabling one gives the plain text back.
class TextShaper : public Engine::Component {
public:
    ENGINE_OBJECT(TextShaper);

    // Starts from the plain layout, so nothing adds up.
    void UpdateTextMesh();

    static glm::vec2 RotateAround(glm::vec2 vec, glm::vec2 center, float rotDegrees);

protected:
    using Characters = std::span<Engine::TextCharacter>;

    // Where the visible characters lie before they are moved.
    struct Extent {
        explicit Extent(Characters characters);
        // From 0 at the first to 1 at the last; `alone` when they are one and the same.
        float ShareOf(glm::vec2 centre, float alone) const { return Span > 0 ? distance(centre, First) / Span : alone; }

        glm::vec2 First{0};
        float Span = 0;
    };

    static glm::vec2 CentreOf(const Engine::TextCharacter& character);
    // Stands the character upright on a path that runs in that direction.
    static void TurnToFollow(Engine::TextCharacter& character, glm::vec2 direction);

    virtual void Deform(Characters characters) = 0;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Label> _text;

private:
    Engine::Connection _reshaped;
};

}
