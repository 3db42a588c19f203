#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Signal, ListMayChangeWhileItIsDelivered) {
    auto signal = std::make_unique<Signal<int>>();
    auto owner = std::make_unique<Object>();
    std::string heard;
    Connection first, second, late, last;
    first = signal->Connect([&](int) {
        heard += "first ";
        first.Disconnect();
        second.Disconnect();
        owner.reset();
        late = signal->Connect([&](int) { heard += "late "; });
    });
    second = signal->Connect([&](int) { heard += "second "; });
    signal->Connect(*owner, [&](int) { heard += "owned "; });
    last = signal->Connect([&](int round) {
        heard += "last ";
        if (round == 3)
            signal.reset();
    });

    for (int round = 1; round <= 3; ++round)
        signal->Emit(round);
    EXPECT_EQ(heard, "first last last late last ");
    EXPECT_FALSE(late.IsConnected());
}

TEST(Signal, AThrowingListenerIsLoggedWithItsPlaceAndTheRestStillHear) {
    const Testing::LogCapture log;
    Signal<> signal;
    bool heard = false;
    const Connection thrower = signal.Connect([] { throw std::runtime_error("boom"); });
    const Connection listener = signal.Connect([&] { heard = true; });
    signal.Emit();
    EXPECT_TRUE(heard);
    EXPECT_THAT(log.Errors, ElementsAre(testing::AllOf(HasSubstr("boom"), HasSubstr("CoreTest.cpp"))));
}

TEST(ObjectPool, IsLastInFirstOutBoundedAndRefusesADoubleRelease) {
    int made = 0;
    std::vector<int> discarded;
    ObjectPool<std::shared_ptr<int>> pool({.Create = [&] { return std::make_shared<int>(++made); },
                                           .OnDiscard = [&](const auto& item) { discarded.push_back(*item); }},
                                          10, 2);
    const std::array items{pool.Get(), pool.Get(), pool.Get()};
    for (const auto& item : items)
        pool.Release(item);
    EXPECT_THROW(pool.Release(items[0]), std::logic_error);
    EXPECT_THAT(discarded, ElementsAre(3));
    EXPECT_EQ(*pool.Get(), 2);
    EXPECT_EQ(*pool.Get(), 1);
    EXPECT_EQ(*pool.Get(), 4);
}

TEST(Ref, APooledObjectsOldHandlesDoNotSeeItsNextUse) {
    struct Pooled : Object {
        using Object::ExpireRefs;
    } pooled;
    const Ref<Pooled> firstUse(pooled);
    pooled.ExpireRefs();
    const Ref<Pooled> secondUse(pooled);
    EXPECT_FALSE(firstUse);
    EXPECT_EQ(secondUse.Get(), &pooled);
}

TEST(Random, KeepsToItsBounds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(random.Range(-1, 2));
        EXPECT_THAT(random.Range(0.1f, 0.3f), testing::AllOf(testing::Ge(0.1f), testing::Le(0.3f)));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}
}
