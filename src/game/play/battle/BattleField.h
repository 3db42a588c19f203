#pragma once

#include "engine/scene/Node.h"
#include "game/data/tables/Enums.h"

namespace Game::Battle {

struct BattleUnitStock;

// The ground that enemies walk on, from its left edge to the castle at its right. It lies in the view that the battle
// camera frames, and goes with it when the view moves, as it does when the screen changes size. Positions going in
// and out are in the world.
class BattleField final : public Engine::Component {
public:
    ENGINE_OBJECT(BattleField);

    // As the view stands now.
    void Init(const Engine::Node& view, glm::vec3 start, glm::vec3 end, float height, glm::vec3 bonusStart);

    // Enemies that wear several colours get the front of the field, where nothing hides them.
    glm::vec3 GetStartPos(const BattleUnitStock& stock) const;
    glm::vec3 GetRandomPosRange(glm::vec3 pivot, float rangeX, float rangeY, UNITTYPE unitType) const;
    // The nearest place that such a unit can be at. Bonus enemies fly at one height.
    glm::vec3 Confine(glm::vec3 position, UNITTYPE unitType) const;

    Engine::Rect FieldRect() const;
    // Where bonus enemies come from.
    glm::vec3 BonusStart() const;
    // Between the world and the view's space, where a place that is kept from one frame to another stays on the ground.
    glm::vec3 InView(glm::vec3 world) const;
    glm::vec3 InWorld(glm::vec3 inView) const;

private:
    const Engine::Affine& ToWorld() const;

    Engine::Ref<const Engine::Node> _view;
    // In the view's space.
    Engine::Rect _field;
    glm::vec3 _bonusStart{0};
};

}
