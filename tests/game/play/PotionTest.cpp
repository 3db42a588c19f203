/*
 * Checks a paged set of needed potions and the coloured layers of a potion stack. The set cuts its
 * pages from the front but serves them from the back, so a short last page comes first. A refused
 * removal leaves the page as it was, so the wrong potions can be tried before the right ones.
 */
#include "game/play/potion/PotionStack.h"
#include "support/GameDataTest.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using enum MonsterColorType;
using testing::ElementsAre;

struct Potions : Testing::GameDataTest {
    static Potion Make(std::initializer_list<MonsterColorType> colors) {
        return std::make_shared<PotionStackInfo>(colors);
    }
};

TEST_F(Potions, ASetIsServedFromItsLastPageAndOnlyInTheRightOrder) {
    const std::vector needed{Make({Red}), Make({Blue}), Make({Green}), Make({Red, Blue}), Make({Yellow})};
    // Pages of three split the five into 0 to 2 and 3 to 4. The current page holds just Yellow and
    // Red with Blue, so asking for three reaches into the next page for Green.
    PotionStackInfoSet set(needed, 3);
    EXPECT_THAT(set.TryGetStackInfo(3), ElementsAre(needed[4], needed[3], needed[2]));

    EXPECT_FALSE(set.RemoveCurrenct({Blue, Red}));
    EXPECT_FALSE(set.RemoveCurrenct({Red}));
    EXPECT_TRUE(set.RemoveCurrenct({Red, Blue}));
    EXPECT_TRUE(set.RemoveCurrenct({Yellow}));
    EXPECT_TRUE(set.IsCurrenctEmpty() && set.ExistNext());
    set.Next();
    EXPECT_TRUE(set.InCurrenct({Red}));
    EXPECT_FALSE(set.ExistNext());
}

TEST_F(Potions, ABrokenSetIsReportedAndStillAnswers) {
    // It has to exist before the sets are built, or their errors would go uncounted.
    const Testing::LogCapture log;
    EXPECT_EQ(PotionStackInfoSet(std::vector(6, Make({Red})), -1).TotalCount(), 2);
    EXPECT_EQ(PotionStackInfoSet({}, 0).CurrenctAt(0), nullptr);
    EXPECT_EQ(log.Errors.size(), 2U);
}

TEST_F(Potions, TheStackTakesEachColourOnceAndSharesOutItsLayers) {
    auto& stack = Engine::Node::Create().Add<Voppy::PotionStack>();
    for (int layer = 0; layer < 4; ++layer)
        stack.StackRenderer.emplace_back(Engine::Node::Create().Add<Engine::SpriteRenderer>());
    stack.Init();

    // Two colours take layers 0 and 2, three take 0, 1 and 3, so Blue moves from 2 to 1 when Green
    // comes. A colour already poured changes nothing.
    const std::pair<MonsterColorType, std::array<MonsterColorType, 4>> steps[] = {
        {Red, {Red, None, None, None}},    {Blue, {Red, None, Blue, None}},      {Red, {Red, None, Blue, None}},
        {Green, {Red, Blue, None, Green}}, {Yellow, {Red, Blue, Green, Yellow}}, {Blue, {Red, Blue, Green, Yellow}}};
    for (const auto& [poured, layers] : steps) {
        stack.AddStack(poured);
        for (std::size_t layer = 0; layer < layers.size(); ++layer) {
            const Engine::SpriteRenderer& renderer = *stack.StackRenderer[layer];
            EXPECT_EQ(renderer.IsLive(), layers[layer] != None);
            EXPECT_TRUE(!renderer.IsLive() || renderer.Color == MonsterColorTypeHelper::ToUIColor(layers[layer]));
        }
    }
}

}
}
