/*
 * Pins down the edge cases of the collection, range and list helpers: absent or empty input, ties,
 * ends that are out of order, and the odds of the random functions.
 */
#include "engine/async/Generators.h"
#include "kit/common/Extensions.h"
#include "kit/common/Range.h"
#include "support/EngineTest.h"

namespace {

using namespace com::Tarnwick::Brimlet;
using testing::ElementsAre;
using Numbers = std::vector<int>;
using Collections = Testing::EngineTest;

// An absent optional gives harmless defaults, but an existing empty list makes Random throw.
// ForEach notices that its callback has grown the list.
TEST_F(Collections, AnAbsentCollectionIsHarmlessButMisuseThrows) {
    using namespace CollectionExtension;
    const std::optional<Numbers> absent;
    EXPECT_FALSE(IsValidIndex(absent, 0));
    EXPECT_EQ(IndexOf(absent, 1), -1);
    EXPECT_EQ(Random(absent), 0);
    EXPECT_THROW(Random(Numbers()), std::out_of_range);

    Numbers numbers{1, 2, 3};
    EXPECT_EQ(Find(numbers, [](int number) { return number > 1; }), 2);
    EXPECT_THROW(ForEach(numbers, [&](int number) { numbers.push_back(number); }), std::logic_error);
}

TEST_F(Collections, ShufflesAreFairAndLeaveTheSharedGeneratorAlone) {
    using namespace CollectionExtension;
    // A copy of the shared generator. If the shuffles had drawn from the original, its next number
    // would differ from the copy's.
    Engine::Random before = Engine::GameRandom();
    std::map<Numbers, int> orders;
    int heavyFirst = 0;
    for (int i = 0; i < 1200; ++i) {
        Numbers numbers{1, 2, 3};
        heavyFirst += WeightedShuffle(numbers, {1, 0, 3}, 1) == Numbers{3} ? 1 : 0;
        Shuffle(numbers);
        ++orders[numbers];
    }
    // Weights 1, 0 and 3 put the 3 first in three of four draws, 900 of 1200. The six orders of a
    // fair shuffle come up about 200 times each, and both margins are a little over four standard
    // deviations wide.
    EXPECT_NEAR(heavyFirst, 900, 60);
    EXPECT_EQ(orders.size(), 6);
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 200, 55);
    EXPECT_EQ(Engine::GameRandom()(), before());

    // Asking for nine of three items returns them all: the only weighted one first, then those
    // without weight in their own order.
    EXPECT_THAT(WeightedShuffle(Numbers{1, 2, 3}, {0, 0, 1}, 9), ElementsAre(3, 1, 2));
    EXPECT_THROW(WeightedShuffle(Numbers{1, 2, 3}, {1, 1}, 1), std::invalid_argument);
}

TEST_F(Collections, DictionariesConvertToTextAndBack) {
    using namespace CollectionExtension;
    // The space before a key is trimmed but the one after it stays, and the value ends at a second
    // equals sign.
    const auto dictionary = ConvertStringToDictionary("b=1, a =2=3");
    EXPECT_EQ(ConvertDictionaryToString(dictionary), "b=1,a =2");
    EXPECT_EQ(ToLog(dictionary), "{b:1}{a :2}");
    EXPECT_EQ(ToCollectionString(Numbers{1, 2}), "List:{1}{2}");
    EXPECT_THROW(ConvertStringToDictionary("a=1,"), std::invalid_argument);
    EXPECT_THROW(ConvertStringToDictionary("a=1,a=2"), std::invalid_argument);
}

TEST_F(Collections, ARangeReadsInItsOwnDirection) {
    // The minimum is 5 and the maximum 1, so 0 lies beyond the maximum and 6 beyond the minimum.
    const IntRange down(5, 1);
    EXPECT_TRUE(down.Contains(3) && down.IsOutOfMax(0) && down.IsOutOfMin(6));
    EXPECT_TRUE(down.ContainsExcludeMin(1) && down.ContainsExcludeMax(5));
    EXPECT_FALSE(down.ContainsExcludeMin(5) || down.ContainsExcludeMax(1));
    // A range with equal ends contains any number, even 7.
    EXPECT_TRUE(IntRange(2, 2).Contains(7));
    EXPECT_FALSE(IntRange(2, 2).ContainsExclude(2));
    EXPECT_TRUE(FloatRange(0, 1).IsOutOfMin(NAN));
    EXPECT_EQ(MathUtil::GetRatio(5, 0, 2, true), 1);
}

TEST_F(Collections, ListsStepPickAndRemove) {
    using namespace ListExtensions;
    Numbers list{2, 3, 5};
    int index = 2;
    EXPECT_EQ(Next(list, index), 5);
    EXPECT_EQ(RepeatNext(list, index), 2);
    EXPECT_EQ(Next(Numbers(), index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(Next(list, 5, -1), -1);

    // The items serve as their own rates and add up to 2, 5 and 10. A value picks the first sum
    // above it: 1.9 gives 2, exactly 2 moves on to 3, and 10 is past the end and gives 0.
    for (const auto& [rate, picked] : {std::pair(1.9f, 2), {2, 3}, {4.99f, 3}, {5, 5}, {10, 0}})
        EXPECT_EQ(FindByRate(list, rate, std::identity()), picked) << rate;
    EXPECT_EQ(ClosestTo({10, 20}, 15), 10);
    EXPECT_EQ(IndexOfReverse(list, [](int number) { return number < 5; }), 1);

    // The last item takes the place of the removed one, so the order changes from 2, 3, 5 to 5, 3.
    EXPECT_TRUE(QuickRemove(list, 0));
    EXPECT_THAT(list, ElementsAre(5, 3));
    list = {1, 2, 3, 4};
    RemoveAll(list, [](int number) { return number % 2 == 0; });
    EXPECT_THAT(list, ElementsAre(1, 3));
    Extensions::Shuffle(list, 2);
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 3));
    EXPECT_EQ(Extensions::Call(std::function<int(int)>(), 1, 9), 9);
}

}
