#pragma once

#include "engine/core/Object.h"

#include <cmath>
#include <stdexcept>
#include <type_traits>

// Two bounds and a direction: every test reads from Min towards Max, also when Max is the smaller. With equal bounds
// the tests that allow equality hold for every value, and the strict ones for none.
template <class T>
class Range {
public:
    Range() = default;
    Range(T min, T max) : m_Min(min), m_Max(max) {}
    virtual ~Range() = default;

    T Min() const { return m_Min; }
    T Max() const { return m_Max; }

    bool Contains(T v) const { return !IsOutOfMin(v) && !IsOutOfMax(v); }
    bool ContainsExclude(T v) const { return !IsOutOfMinInclude(v) && !IsOutOfMaxInclude(v); }
    bool ContainsExcludeMin(T v) const { return !IsOutOfMinInclude(v) && !IsOutOfMax(v); }
    bool ContainsExcludeMax(T v) const { return !IsOutOfMin(v) && !IsOutOfMaxInclude(v); }
    bool IsOutOfMax(T v) const { return CompareToMax(v) > 0; }
    bool IsOutOfMaxInclude(T v) const { return CompareToMax(v) >= 0; }
    bool IsOutOfMin(T v) const { return CompareToMin(v) < 0; }
    bool IsOutOfMinInclude(T v) const { return CompareToMin(v) <= 0; }

    virtual T Random() const { throw std::logic_error("This kind of range cannot draw a value"); }

protected:
    T m_Min{};
    T m_Max{};

private:
    // NaN is smaller than every number.
    static int Compare(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a) || std::isnan(b))
                return int{std::isnan(b)} - int{std::isnan(a)};
        }
        return int{b < a} - int{a < b};
    }

    int Sign() const { return Compare(m_Max, m_Min); }
    int CompareToMin(const T& v) const { return Compare(v, m_Min) * Sign(); }
    int CompareToMax(const T& v) const { return Compare(v, m_Max) * Sign(); }
};

class FloatRange final : public Range<float> {
public:
    ENGINE_RECORD(FloatRange);
    using Range::Range;

    // Both bounds included.
    float Random() const override;
};

class IntRange final : public Range<int> {
public:
    ENGINE_RECORD(IntRange);
    using Range::Range;

    // Max excluded; equal bounds give Min.
    int Random() const override;
};

namespace MathUtil {

// The default stands in when max is 0, and is clamped like any ratio.
float GetRatio(double current, double max, float defaultValue = 0, bool clamp = false);

}
