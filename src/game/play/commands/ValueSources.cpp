/*
 * Works out numbers and places from a CommandContext each time they are asked for. Number sources
 * nest: the two arithmetic ones get their operands through ValueOf, so a null source throws at any
 * depth. Place sources fall back instead: the pivot ones go to the root's position when they find
 * nothing to follow, and a missing node gives the world origin.
 */
#include "game/play/commands/ValueSources.h"

#include "engine/core/Describe.h"

namespace Game::Command {
namespace {

// The origin stands for no node, so a caller cannot tell it from a node that really is there.
glm::vec3 PositionOf(const Engine::Node* node) {
    return node ? node->WorldPosition() : glm::vec3(0);
}

// Null both for a pivot other than these two and for a position that the context does not hold.
// The context keeps ownership.
IPosition* Select(const CommandContext& context, TrsPivot pivot) {
    return pivot == TrsPivot::Fired ? context.Fired.get() : pivot == TrsPivot::Target ? context.Target.get() : nullptr;
}

}

ENGINE_DESCRIBE(Game::Command::IFloatValue, Engine::Object) {}

ENGINE_DESCRIBE(Game::Command::Constant, IFloatValue) {
    ENGINE_FIELDS(Value);
}

ENGINE_DESCRIBE(Game::Command::TargetDistance, IFloatValue) {}

ENGINE_DESCRIBE(Game::Command::GetCache, IFloatValue) {
    ENGINE_FIELDS(Key);
}

ENGINE_DESCRIBE(Game::Command::DivideFloat, IFloatValue) {
    ENGINE_FIELDS(float1, float2);
}

ENGINE_DESCRIBE(Game::Command::MultiFloat, IFloatValue) {
    ENGINE_FIELDS(float1, float2);
}

ENGINE_DESCRIBE(Game::Command::Int::IIntValue, Engine::Object) {}

ENGINE_DESCRIBE(Game::Command::Int::Constant, Int::IIntValue) {
    ENGINE_FIELDS(Value);
}

ENGINE_DESCRIBE(Game::Command::IPositionGetter, Engine::Object) {}

ENGINE_DESCRIBE(Game::Command::TrsPosition, IPositionGetter) {
    ENGINE_FIELDS(Pivot);
}

ENGINE_DESCRIBE(Game::Command::BattleTargetPosition, IPositionGetter) {
    ENGINE_FIELDS(Pivot, UnitPivot);
}

ENGINE_DESCRIBE(Game::Command::GameObejctPosition, IPositionGetter) {
    ENGINE_FIELDS(Key);
}

float ValueOf(const std::shared_ptr<IFloatValue>& source, const CommandContext& context) {
    if (!source)
        throw std::invalid_argument("A number source is missing");
    return source->Get(context);
}

float TargetDistance::Get(const CommandContext& context) const {
    return glm::distance(context.Fired->GetPosition(), context.Target->GetPosition());
}

// Both operands are worked out before the test, so a missing dividend throws even when the divisor
// is 0. 6 and 4 give 1.5, and 6 and 0 give 0 instead of infinity.
float DivideFloat::Get(const CommandContext& context) const {
    const float dividend = ValueOf(float1, context);
    const float divisor = ValueOf(float2, context);
    return divisor == 0 ? 0 : dividend / divisor;
}

// The test matters only for a first operand that is infinite or not a number: times 0 it would
// give NaN, and here it gives 0.
float MultiFloat::Get(const CommandContext& context) const {
    const float first = ValueOf(float1, context);
    const float second = ValueOf(float2, context);
    return second == 0 ? 0 : first * second;
}

glm::vec3 TrsPosition::Get(const CommandContext& context) const {
    IPosition* position = Select(context, Pivot);
    return position ? position->GetPosition() : PositionOf(context.Root());
}

glm::vec3 BattleTargetPosition::Get(const CommandContext& context) const {
    // The two interfaces are unrelated, so this succeeds only for an object that has both, such as
    // BattleTargetPositionCache. A TrsPositionCache or a null gives null, and so the root's
    // position.
    auto* position = dynamic_cast<IBattleTargetPosition*>(Select(context, Pivot));
    return position ? position->GetPosition(UnitPivot) : PositionOf(context.Root());
}

glm::vec3 GameObejctPosition::Get(const CommandContext& context) const {
    return PositionOf(context.GetSceneObject(Key));
}

}
