#include "game/play/battle/BattleField.h"

#include "engine/async/Generators.h"
#include "engine/core/Describe.h"
#include "game/play/battle/units/BattleUnitStock.h"

namespace Game::Battle {
namespace {

constexpr float FrontShare = 0.2f;

}

ENGINE_DESCRIBE(Game::Battle::BattleField, Engine::Component) {}

void BattleField::Init(glm::vec3 start, glm::vec3 end, float height, glm::vec3 bonusStart) {
    FieldRect = Engine::Rect::FromSize({start.x, start.y - height * 0.5f}, {end.x - start.x, height});
    BonusStart = bonusStart;
}

glm::vec3 BattleField::GetStartPos(const BattleUnitStock& stock) const {
    const UNITTYPE type = stock.EnemyData->UnitType;
    if (type == UNITTYPE::BONUS)
        return BonusStart;

    const Potion first = stock.HpSet->CurrenctAt(0);
    const bool inFront = first && first->Count() >= 2 && type != UNITTYPE::ELITE && type != UNITTYPE::BOSS;
    const float divide = FieldRect.Min.y + FrontShare * FieldRect.Height();
    Engine::Random& random = Engine::GameRandom();
    return {FieldRect.Min.x, inFront ? random.Range(FieldRect.Min.y, divide) : random.Range(divide, FieldRect.Max.y),
            0};
}

glm::vec3 BattleField::GetRandomPosRange(glm::vec3 pivot, float rangeX, float rangeY, UNITTYPE unitType) const {
    const float dx = Engine::GameRandom().Range(-rangeX, rangeX);
    const float dy = Engine::GameRandom().Range(-rangeY, rangeY);
    return Confine(pivot + glm::vec3(dx, dy, 0), unitType);
}

glm::vec3 BattleField::Confine(glm::vec3 position, UNITTYPE unitType) const {
    return {Engine::Clamp(position.x, FieldRect.Min.x, FieldRect.Max.x),
            unitType == UNITTYPE::BONUS ? BonusStart.y : Engine::Clamp(position.y, FieldRect.Min.y, FieldRect.Max.y),
            position.z};
}

}
