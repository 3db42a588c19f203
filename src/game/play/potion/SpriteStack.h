#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Game {

// A potion display made of equal slices that it fits into a background, and shows inside a sprite mask.
class SpriteStack final : public Engine::Component {
public:
    ENGINE_OBJECT(SpriteStack);

    Engine::Ref<Engine::SpriteRenderer> Bg;
    std::shared_ptr<Engine::Sprite> StackSprite;
    int StackCount = 0;

    // Ignores a colour that is in already.
    void AddStack(Engine::Color color);
    void AddStackTest();
    void RemoveStack();
    void Clear();

    bool IsFull() const { return std::ssize(_slices) >= StackCount; }
    bool IsContainColor(Engine::Color color) const;
    // The top slice's; white without one.
    Engine::Color AnyColor() const;
    std::vector<Engine::Color> GetColorStack() const;

private:
    void OnStart() override { Fit(); }
    void Fit();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _slices;
};

}
