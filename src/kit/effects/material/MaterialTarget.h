#pragma once

#include "engine/render/SpriteRenderer.h"
#include "kit/effects/material/UIMaterialModifier.h"

namespace Ostrel {

// What an effect writes to: the widget on its node, else the sprite renderer, else any other drawable, else nothing.
class MaterialTarget {
public:
    void Find(Engine::Node& node);
    bool IsWidget() const { return static_cast<bool>(_graphic); }

    // Gives a widget its own material, unless it has one.
    void AddModifier();
    // Gives a widget that has its own material a fresh one.
    void ResetMaterial();
    // The same, or empties a drawable's own properties.
    void Reset();
    // Keeps "_MainTex" on the texture of the sprite that is shown.
    void FollowSprite();

    // The widget's material or the drawable's own properties; null when there is nothing that may be written.
    Engine::PropertyBlock* Properties() const;
    void SetColor(Engine::Color color) const;
    void SetFloat(Engine::PropertyId id, float value) const;
    void SetTextureOffset(Engine::PropertyId texture, glm::vec2 offset) const;

private:
    Engine::Ref<Engine::Widget> _graphic;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::Drawable> _renderer;
    Engine::Ref<UIMaterialModifier> _uiMaterialModifier;
    std::shared_ptr<Engine::Sprite> _oldSprite;
};

}
