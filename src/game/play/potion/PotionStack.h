#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/play/potion/PotionStackInfo.h"

namespace Game::Voppy {

// Shows a potion as coloured layers, in the bucket and in the thrown flask. Each layer is drawn over the one before and
// reaches from its own level to the brim: 0 fills it all, 2 the upper half, and 1 and 3 complete thirds and quarters.
class PotionStack final : public Engine::Component {
public:
    ENGINE_OBJECT(PotionStack);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> StackRenderer;

    const Common::PotionStackInfo& PotionStackInfo() const { return _potion; }
    int CurrentStack() const { return _potion.Count(); }
    int MaxStack() const { return static_cast<int>(StackRenderer.size()); }

    void Init() { Clear(); }
    void Clear();
    // Ignores a colour that is in already, and any colour once it is full.
    void AddStack(MonsterColorType color);
    void AddColor(MonsterColorType color);
    Engine::Color AnyColor() const;

private:
    void UpdateRenderer();
    void ShowLayer(int layer, int colorIndex);
    void HideLayer(int layer);

    Common::PotionStackInfo _potion;
};

}
