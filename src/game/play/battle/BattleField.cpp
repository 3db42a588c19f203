/*
 * Keeps the walking ground as a rectangle in the view's space and answers questions about it in
 * world space. Init converts the markers once, and later calls go through the view's present
 * transform, so the same stored rectangle follows the view. Spawn places are drawn at random
 * inside it, and Confine brings other positions back onto it.
 */
#include "game/play/battle/BattleField.h"

#include "engine/async/Generators.h"
#include "engine/core/Describe.h"
#include "game/play/battle/units/BattleUnitStock.h"

namespace Game::Battle {
namespace {

constexpr float FrontShare = 0.2f;
const Engine::Affine Unmoved{};

}

ENGINE_DESCRIBE(Game::Battle::BattleField, Engine::Component) {}

void BattleField::Init(const Engine::Node& view, glm::vec3 start, glm::vec3 end, float height, glm::vec3 bonusStart) {
    _view = view;
    const Engine::Affine toView = view.WorldTransform().Inverse();
    start = toView.Point(start);
    end = toView.Point(end);
    // The start marker sits at the middle of the left edge, and only the x of the end counts. A
    // start of (-5, 1), an end x of 4 and a height of 2 give a field from (-5, 0) to (4, 2).
    _field = Engine::Rect::FromSize({start.x, start.y - height * 0.5f}, {end.x - start.x, height});
    _bonusStart = toView.Point(bonusStart);
}

const Engine::Affine& BattleField::ToWorld() const {
    // Until Init has given a view, positions pass through unchanged. Unmoved lives as long as the
    // program, so the returned reference stays valid.
    return _view ? _view->WorldTransform() : Unmoved;
}

Engine::Rect BattleField::FieldRect() const {
    const Engine::Affine& toWorld = ToWorld();
    return {toWorld.Point(_field.Min), toWorld.Point(_field.Max)};
}

glm::vec3 BattleField::BonusStart() const {
    return ToWorld().Point(_bonusStart);
}

glm::vec3 BattleField::InView(glm::vec3 world) const {
    return ToWorld().Inverse().Point(world);
}

glm::vec3 BattleField::InWorld(glm::vec3 inView) const {
    return ToWorld().Point(inView);
}

glm::vec3 BattleField::GetStartPos(const BattleUnitStock& stock) const {
    const UNITTYPE type = stock.EnemyData->UnitType;
    if (type == UNITTYPE::BONUS)
        return BonusStart();

    const Potion first = stock.HpSet->CurrenctAt(0);
    const bool inFront = first && first->Count() >= 2 && type != UNITTYPE::ELITE && type != UNITTYPE::BOSS;
    // With a field from y 0 to 2 the border lies at 0.4. Units in front start between 0 and 0.4,
    // the others between 0.4 and 2, and all at the left edge.
    const float divide = _field.Min.y + FrontShare * _field.Height();
    Engine::Random& random = Engine::GameRandom();
    const float y = inFront ? random.Range(_field.Min.y, divide) : random.Range(divide, _field.Max.y);
    return ToWorld().Point(glm::vec3(_field.Min.x, y, 0));
}

glm::vec3 BattleField::GetRandomPosRange(glm::vec3 pivot, float rangeX, float rangeY, UNITTYPE unitType) const {
    const float dx = Engine::GameRandom().Range(-rangeX, rangeX);
    const float dy = Engine::GameRandom().Range(-rangeY, rangeY);
    return Confine(pivot + glm::vec3(dx, dy, 0), unitType);
}

// Clamping is done in the view's space, where the field's edges are stored. A bonus unit is held
// to the field in x only, and its y is replaced by that of its start.
glm::vec3 BattleField::Confine(glm::vec3 position, UNITTYPE unitType) const {
    const glm::vec3 local = InView(position);
    return InWorld(glm::vec3(
        Engine::Clamp(local.x, _field.Min.x, _field.Max.x),
        unitType == UNITTYPE::BONUS ? _bonusStart.y : Engine::Clamp(local.y, _field.Min.y, _field.Max.y), local.z));
}

}
