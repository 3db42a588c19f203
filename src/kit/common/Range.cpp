/*
 * Describes the two range types by their bounds, draws their random values from the game's shared
 * generator, and computes ratios.
 */
#include "kit/common/Range.h"

#include "engine/async/Generators.h"
#include "engine/core/Describe.h"
#include "engine/core/Random.h"

ENGINE_DESCRIBE(FloatRange) {
    ENGINE_FIELDS(m_Min, m_Max);
}

ENGINE_DESCRIBE(IntRange) {
    ENGINE_FIELDS(m_Min, m_Max);
}

float FloatRange::Random() const {
    return Engine::GameRandom().Range(m_Min, m_Max);
}

int IntRange::Random() const {
    return Engine::GameRandom().Range(m_Min, m_Max);
}

float MathUtil::GetRatio(double current, double max, float defaultValue, bool clamp) {
    // 5 of 20 gives 0.25. A max of 0 with a default of 2 gives 2, or 1 when clamped.
    const float ratio = max != 0 ? static_cast<float>(current / max) : defaultValue;
    return clamp ? Engine::Clamp01(ratio) : ratio;
}
