#pragma once

#include "engine/scene/Node.h"
#include "game/data/tables/Enums.h"

namespace Game::Battle {

struct BattleUnitStock;

// The ground that enemies walk on, from its left edge to the castle at its right.
class BattleField final : public Engine::Component {
public:
    ENGINE_OBJECT(BattleField);

    void Init(glm::vec3 start, glm::vec3 end, float height, glm::vec3 bonusStart);

    // Enemies that wear several colours get the front of the field, where nothing hides them.
    glm::vec3 GetStartPos(const BattleUnitStock& stock) const;
    glm::vec3 GetRandomPosRange(glm::vec3 pivot, float rangeX, float rangeY, UNITTYPE unitType) const;
    // The nearest place that such a unit can be at. Bonus enemies fly at one height.
    glm::vec3 Confine(glm::vec3 position, UNITTYPE unitType) const;

    Engine::Rect FieldRect;
    glm::vec3 BonusStart{0};
};

}
