/*
 * Tests the small building blocks that other code leans on: signals, object pools, the page arena,
 * weak references and random numbers. Each test stands alone and goes for the hard cases, such as
 * a listener list that changes during delivery, an item released twice, or an object used again at
 * the same address. The expected strings and numbers follow from the order of the calls, so
 * reordering them changes the results.
 */
#include "engine/core/ObjectPool.h"
#include "engine/core/PageArena.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <set>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Signal, ListMayChangeWhileItIsDelivered) {
    auto signal = std::make_unique<Signal<int>>();
    auto owner = std::make_unique<Object>();
    std::string heard;
    // Declared ahead of the lambdas, which disconnect or assign them while they run.
    Connection first, second, late, last;
    first = signal->Connect([&](int) {
        heard += "first ";
        // The listener removes itself and then goes on using its captures, so the signal has to
        // keep it alive until it returns.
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
    // Round 1 gives "first last", as second and owned are gone and late is too new to hear it.
    // Round 2 gives "last late". In round 3 the signal dies in last, so late hears nothing.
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
    // The message includes the source file in which the listener was connected, not just the text
    // of the exception.
    EXPECT_THAT(log.Errors, ElementsAre(testing::AllOf(HasSubstr("boom"), HasSubstr("CoreTest.cpp"))));
}

TEST(ObjectPool, IsLastInFirstOutBoundedAndRefusesADoubleRelease) {
    int made = 0;
    std::vector<int> discarded;
    // The final argument limits the pool to two idle items. Items 1 and 2 are kept and 3 is
    // discarded. Then 2 comes back before 1, and the next Get has to make number 4.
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

TEST(PageArena, AlignsKeepsBlocksApartAndReusesWhatIsGivenBack) {
    PageArena arena(PageArena::PageSize);
    const auto address = [](void* block) { return reinterpret_cast<std::uintptr_t>(block); };
    std::vector<std::pair<char*, std::size_t>> blocks;
    for (const auto [bytes, alignment] :
         {std::pair<std::size_t, std::size_t>{3, 1}, {24, 8}, {100, 64}, {5000, 4096}}) {
        auto* block = static_cast<char*>(arena.allocate(bytes, alignment));
        // Blocks start at multiples of 64 even when a smaller alignment is asked for.
        EXPECT_EQ(address(block) % std::max<std::size_t>(alignment, 64), 0U) << bytes;
        // Fills each block with its own size as a byte (5000 becomes 136). The last bytes are read
        // after all blocks are written, so an overlap shows as a wrong value.
        std::memset(block, static_cast<int>(bytes), bytes);
        blocks.emplace_back(block, bytes);
    }
    EXPECT_EQ(address(blocks[0].first) % PageArena::PageSize, 0U);
    for (const auto& [block, bytes] : blocks)
        EXPECT_EQ(block[bytes - 1], static_cast<char>(bytes)) << "overlapped: " << bytes;

    // Larger than a region: it gets one of its own, and the arena goes on from there.
    void* large = arena.allocate(3 * PageArena::PageSize, 16);
    // The four small blocks fit into one region of one page, and the large block adds three: 1 + 3
    // = 4.
    EXPECT_EQ(arena.ReservedBytes(), 4 * PageArena::PageSize);
    std::memset(large, 1, 3 * PageArena::PageSize);

    // The large block filled its region, so the next new one begins another.
    auto* next = static_cast<char*>(arena.allocate(24, 16));
    EXPECT_EQ(arena.ReservedBytes(), 5 * PageArena::PageSize);
    EXPECT_TRUE(next < static_cast<char*>(large) || next >= static_cast<char*>(large) + 3 * PageArena::PageSize);

    arena.deallocate(large, 3 * PageArena::PageSize, 16);
    arena.deallocate(blocks[1].first, 24, 8);
    // Blocks given back are kept by size and alignment together. The free one was asked for with
    // alignment 8, so a request with 16 does not get it, and the next one with 8 does.
    EXPECT_NE(arena.allocate(24, 16), blocks[1].first);
    EXPECT_EQ(arena.allocate(24, 8), blocks[1].first);
    EXPECT_EQ(arena.allocate(3 * PageArena::PageSize, 16), large);
    EXPECT_EQ(arena.ReservedBytes(), 5 * PageArena::PageSize);
}

TEST(Ref, APooledObjectsOldHandlesDoNotSeeItsNextUse) {
    // Makes ExpireRefs callable from the test, as a pool would call it between two uses.
    struct Pooled : Object {
        using Object::ExpireRefs;
    } pooled;
    const Ref<Pooled> firstUse(pooled);
    pooled.ExpireRefs();
    const Ref<Pooled> secondUse(pooled);
    // Both handles point to the same address, so a Ref must tell the uses apart by more than its
    // pointer.
    EXPECT_FALSE(firstUse);
    EXPECT_EQ(secondUse.Get(), &pooled);
}

TEST(Random, KeepsToItsBounds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is left out for whole numbers, so 2 must not appear, whereas a float may
        // reach either bound.
        seen.insert(random.Range(-1, 2));
        EXPECT_THAT(random.Range(0.1f, 0.3f), testing::AllOf(testing::Ge(0.1f), testing::Le(0.3f)));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    // The width of this range, 4294967295, does not fit into an int, so the calculation must not
    // be done in one.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}
}
