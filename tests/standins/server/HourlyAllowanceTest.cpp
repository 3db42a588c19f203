#include "standins/server/HourlyAllowance.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Standins {
namespace {

using namespace std::chrono;

// As many as the /64s of an IPv6 /48 and more, each spending its whole allowance: every one is still held to it, and
// each is forgotten once its allowance is back, at a cost that does not grow with their number.
TEST(HourlyAllowance, ForgetsThoseWhoOweNothingAmongAHundredThousand) {
    constexpr int Spenders = 100'000;
    HourlyAllowance allowance(10);
    const auto start = steady_clock::time_point(100h);
    const auto spender = [](int wave, int number) { return fmt::format("{}/{}", wave, number); };
    for (int i = 0; i < Spenders; ++i)
        allowance.Spend(spender(1, i), 10, start + milliseconds(i));
    EXPECT_EQ(allowance.RememberedSpenders(), std::size_t{Spenders});
    for (int i = 0; i < Spenders; i += 997)
        EXPECT_FALSE(allowance.Allows(spender(1, i), 1, start + 100s)) << i;

    // The first wave gets its allowance back one by one, as the second wave comes.
    const auto later = start + 1h;
    for (int i = 0; i < Spenders; ++i)
        allowance.Spend(spender(2, i), 10, later + milliseconds(i));
    EXPECT_EQ(allowance.RememberedSpenders(), std::size_t{Spenders});
    EXPECT_TRUE(allowance.Allows(spender(1, 0), 10, later));
    EXPECT_FALSE(allowance.Allows(spender(2, Spenders - 1), 1, later + 2min));

    // One who keeps spending stays remembered, and holds no one else back for long.
    for (int minute = 0; minute <= 120; ++minute)
        allowance.Spend("steady", 0.1, later + 2h + minutes(minute));
    EXPECT_EQ(allowance.RememberedSpenders(), 1U);
}

}
}
