#pragma once

#include "engine/scene/Node.h"
#include "game/data/tables/Enums.h"

#include <functional>

namespace Engine {
class SequenceController;
class SpriteRenderer;
class WorldText;
}

namespace Game::Battle {

// The badge that shows an enemy's reward, while it is carried and as it drops.
class Unit_Reward_Item final : public Engine::Component {
public:
    ENGINE_OBJECT(Unit_Reward_Item);

    void Init(STAGE_REWARD_TYPE stageRewardType, int amount);
    // False without a sequence: the callback never comes then.
    bool PlaySeq(std::function<void()> callback);

    Engine::Ref<Engine::WorldText> Text;
    Engine::Ref<Engine::SpriteRenderer> ImageIcon;
    Engine::Ref<Engine::SequenceController> AnimSeq;
};

}
