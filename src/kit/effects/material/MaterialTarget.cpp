/*
 * Lets effects write colours, numbers and texture offsets without knowing what kind of object
 * draws the node. Find chooses the object and has to run first; without one, the writes do
 * nothing. Shader values go into a widget's material or a drawable's own property block, while
 * widgets and sprites take colours in their colour field.
 */
#include "kit/effects/material/MaterialTarget.h"

namespace Ostrel {

using namespace Engine;

void MaterialTarget::Find(Node& node) {
    _graphic = node.Get<Widget>();
    _spriteRenderer = _graphic ? nullptr : node.Get<SpriteRenderer>();
    // A sprite renderer is stored here as well, so the property code below handles both kinds of
    // drawable alike. With a widget this stays null.
    _renderer = _graphic || _spriteRenderer ? _spriteRenderer.Get() : node.Get<Drawable>();
    // Forgetting the sprite makes the next call write its texture even if it has not changed.
    _oldSprite = nullptr;
    FollowSprite();
}

void MaterialTarget::AddModifier() {
    if (_graphic && !_uiMaterialModifier)
        _uiMaterialModifier = _graphic->GetNode().GetOrAdd<UIMaterialModifier>();
}

// Find keeps the modifier, so a component that is enabled again can clear what it wrote earlier.
void MaterialTarget::ResetMaterial() {
    if (_graphic && _uiMaterialModifier)
        _uiMaterialModifier->ResetMaterial();
}

void MaterialTarget::Reset() {
    ResetMaterial();
    if (_renderer)
        _renderer->Properties.Clear();
    // Clearing the properties also dropped "_MainTex", which FollowSprite writes back only for a
    // sprite it does not remember.
    _oldSprite = nullptr;
    FollowSprite();
}

void MaterialTarget::FollowSprite() {
    if (!_spriteRenderer || !_spriteRenderer->Sprite || _spriteRenderer->Sprite == _oldSprite)
        return;
    _oldSprite = _spriteRenderer->Sprite;
    _spriteRenderer->Properties.SetTexture("_MainTex", _oldSprite->Page);
}

PropertyBlock* MaterialTarget::Properties() const {
    if (!_graphic)
        return _renderer ? &_renderer->Properties : nullptr;
    // The widget or its modifier holds the material, so the pointer outlives this share of it.
    const std::shared_ptr<Material> material = _graphic->RenderMaterial();
    // The default material is shared between widgets, so it counts as nothing to write to.
    return material == Widget::DefaultMaterial() ? nullptr : material.get();
}

void MaterialTarget::SetColor(Color color) const {
    if (_graphic)
        _graphic->Color = color;
    else if (_spriteRenderer)
        _spriteRenderer->Color = color;
    else if (_renderer)
        _renderer->Properties.SetColor("_Color", color);
}

void MaterialTarget::SetFloat(PropertyId id, float value) const {
    if (PropertyBlock* properties = Properties())
        properties->SetFloat(id, value);
}

void MaterialTarget::SetTextureOffset(PropertyId texture, glm::vec2 offset) const {
    PropertyBlock* properties = Properties();
    if (!properties)
        return;
    // A drawable's own vector hides the material's, so it has to start from the material's tiling.
    const PropertyId tiling = texture.Tiling();
    // Copied only while the block has no vector of its own, so later calls keep the one already
    // there. A widget skips this, as _renderer is null.
    if (!properties->Find(tiling) && _renderer && _renderer->Material && _renderer->Material->Find(tiling))
        properties->SetVector(tiling, _renderer->Material->GetVector(tiling));
    properties->SetTextureOffset(texture, offset);
}

}
