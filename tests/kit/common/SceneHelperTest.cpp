/*
 * Runs the scene helpers against a live engine: link opening, node destruction, gauges, toasts,
 * awaited tweens, radio groups, name searches and scroll positions. Each test builds a few nodes,
 * calls a helper, advances frames or seconds and inspects the scene. The shared fixture captures
 * the log, so an error logged during a test fails it at teardown even when the test body expects
 * nothing about errors.
 */
#include "engine/async/Coroutine.h"
#include "engine/async/Time.h"
#include "engine/core/Describe.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"
#include "kit/common/EngineExtension.h"
#include "kit/common/Extensions.h"
#include "kit/common/OpenUrl.h"
#include "kit/common/TestUtil.h"
#include "kit/common/TweenAwaiter.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

using namespace Engine;

// A radio group of two tabs, each with a node for its on look and one for its off look. The fields
// must be described, since the marks are attached by field name.
struct SampleTabs {
    ENGINE_RECORD(SampleTabs);

    Ref<Node> AOn = Node::Create(), AOff = Node::Create(), BOn = Node::Create(), BOff = Node::Create();
};

ENGINE_DESCRIBE(SampleTabs) {
    ENGINE_FIELDS(AOn, AOff, BOn, BOff);
    // The first number is the same for all four nodes, the second tells tab A from tab B, and the
    // flag tells the on node from the off node.
    type.Mark("AOn", OnOffAttribute{1, 1, true});
    type.Mark("AOff", OnOffAttribute{1, 1, false});
    type.Mark("BOn", OnOffAttribute{1, 2, true});
    type.Mark("BOff", OnOffAttribute{1, 2, false});
}

namespace {

using namespace com::Tarnwick::Brimlet;
using testing::ElementsAre;

struct SceneHelpers : Testing::EngineTest {
    static UiRect& Box(Node* parent, glm::vec2 size) {
        UiRect& rect = UiRect::Of(Node::Create("Box", parent));
        // Both anchors are set to zero so that the rectangle does not stretch with its parent and
        // the size given next is the size it has.
        rect.SetAnchors({}, {});
        rect.SetSize(size);
        return rect;
    }
    // Tests such as the toast one rely on this check for work that goes on after a parent is
    // destroyed.
    void TearDown() override { EXPECT_THAT(Log.Errors, testing::IsEmpty()); }

    Testing::LogCapture Log;
};

TEST_F(SceneHelpers, OneLinkOpensInEachDelayOfScaledTime) {
    // True means that the address was accepted, not that it was opened: "early" and "refused" both
    // return true and are absent from the final list. A relative address returns false.
    EXPECT_TRUE(OpenUrl::Open("http://localhost/early"));
    OpenUrl::SetDelay(1);
    EXPECT_FALSE(OpenUrl::Open("pages/relative"));
    EXPECT_TRUE(OpenUrl::Open("http://localhost/first"));
    // At scale 0 the two seconds add nothing to the delay of 1, so the next link is still held
    // back. After 1.1 seconds at scale 1 the delay has passed.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_TRUE(OpenUrl::Open("http://localhost/refused"));
    Time::SetScale(1);
    RunSeconds(1.1);
    EXPECT_TRUE(OpenUrl::OpenWithTimer("http://localhost/second"));
    EXPECT_THAT(GetPlatform().GetDevice().OpenedUrls, ElementsAre("http://localhost/first", "http://localhost/second"));
}

TEST_F(SceneHelpers, ChildrenAreDetachedAtOnceAndDestroyedWithTheFrame) {
    Node& parent = Node::Create();
    const Ref first = Node::Create("a", &parent);
    Node::Create("b", &parent);
    EngineExtension::DestoryChild(parent);
    EXPECT_EQ(parent.ChildCount(), 0);
    // The child has left its parent but is alive until the frame ends, so code still running in
    // this frame can use it.
    EXPECT_TRUE(first);
    RunFrames();
    EXPECT_FALSE(first);
    // The reference is empty by now; the call must accept that without logging an error.
    EngineExtension::DettachAndDestory(first);
}

TEST_F(SceneHelpers, AGaugeMovesInWholeStepsAndStopsQuietlyWhenItIsDestroyed) {
    auto& slider = Box(nullptr, {100, 20}).GetNode().Add<Slider>();
    slider.MaxValue = 10;
    EngineExtension::StartGaugeUp(slider, 0, 10, 1);
    // 0.43 of the way from 0 to 10 is 4.3, which shows as 4.
    RunSeconds(0.43);
    EXPECT_EQ(slider.Value(), 4);
    RunSeconds(1);
    EXPECT_EQ(slider.Value(), 10);

    // Counted before the second gauge starts, so an equal count afterwards proves that its
    // coroutine ended with the slider instead of lingering.
    const std::size_t counting = Coroutine::LiveCount();
    EngineExtension::StartGaugeUp(slider, 10, 0, 1);
    slider.GetNode().Destroy();
    RunFrames(2);
    EXPECT_EQ(Coroutine::LiveCount(), counting);
    EXPECT_THAT(Log.Errors, testing::IsEmpty());
}

TEST_F(SceneHelpers, AToastRisesAndGoesEvenIfItsParentGoesFirst) {
    Node& parent = Node::Create();
    TestUtil::CreateWorldTextToast("+1", 1, &parent, {0, 2, 0}, 40);
    RunSeconds(0.9);
    // The toast starts at a height of 2 and lives for one second. A steady climb to 3 over that
    // second would stand at 2.9 now, outside the tolerance, so the rise has to be faster early on.
    EXPECT_NEAR(parent.Child(0).Position().y, 3, 0.05);
    RunSeconds(0.2);
    EXPECT_EQ(parent.ChildCount(), 0);

    TestUtil::CreateWorldTextToast("+2", 1, &parent, {}, 40);
    parent.Destroy();
    // Runs past the toast's lifetime so that anything still scheduled for it gets its turn; the
    // teardown check then catches an error.
    RunSeconds(1.1);
}

TEST_F(SceneHelpers, CancellingAnAwaitedTweenCompletesIt) {
    Node& node = Node::Create();
    CancellationSource source;
    const auto awaited = TweenAwaiterEx::ToAwaiter(Tween::To(node, "Position.x", 5.0f, 10), source.Token());
    RunFrames();
    // One frame into a ten-second tween, cancelling both makes the await throw and moves the node
    // straight to its end value of 5.
    source.Cancel();
    EXPECT_THROW(Await(awaited), CancelledError);
    EXPECT_EQ(node.Position().x, 5);
}

TEST_F(SceneHelpers, SetOnSwitchesARadioGroup) {
    const SampleTabs tabs;
    EngineExtension::SetOn(*tabs.BOn, tabs);
    // Turning B on must also turn A off, which means showing AOff and hiding AOn, not just
    // changing B's own pair.
    EXPECT_THAT((std::array{tabs.AOn->IsActive(), tabs.AOff->IsActive(), tabs.BOn->IsActive(), tabs.BOff->IsActive()}),
                ElementsAre(false, true, true, false));
}

TEST_F(SceneHelpers, ComponentsAreFoundByTheirNodesNames) {
    UiRect& root = UiRect::Of(Node::Create("Root"));
    UiRect& shown = UiRect::Of(Node::Create("SlotOne", &root.GetNode()));
    UiRect& hidden = UiRect::Of(Node::Create("BigSlot", &shown.GetNode()));
    hidden.GetNode().SetActive(false);

    using namespace Extensions;
    // With no name given, the search returns the root's own component. The next search returns
    // null while BigSlot is inactive.
    EXPECT_EQ(GetComponentByName<UiRect>(root, std::nullopt), &root);
    EXPECT_EQ(GetComponentByName<UiRect>(root, "bigslot"), nullptr);
    // A final true does not widen both searches alike: the first also returns the inactive
    // BigSlot, the second just the active SlotOne.
    EXPECT_THAT(GetComponentsByContainsName<UiRect>(root, "SLOT", true), ElementsAre(&shown, &hidden));
    EXPECT_THAT(GetComponentsByContainsAnyName<UiRect>(root, {"SLOT"}, true), ElementsAre(&shown));
    EXPECT_THAT(GetComponentsInChildrenWithoutSelf<UiRect>(root), ElementsAre(&shown));
    EXPECT_EQ(GetChildSceneObjectByName(root, "BigSlot", false), &hidden.GetNode());
}

TEST_F(SceneHelpers, ScrollPositionsBringAChildIntoViewAndAreZeroWhenAllFits) {
    Node& view = Box(nullptr, {100, 200}).GetNode();
    auto& scroll = view.Add<ScrollView>();
    scroll.Content = Box(&view, {100, 1000});
    // The content overhangs the view by 1000 - 200 = 800, so 0.5 stands for an offset of 400 and
    // 0.375 for 300.
    EXPECT_EQ(Extensions::GetChildNormalizedPosition(scroll, 5, 10), 0.5f);
    EXPECT_EQ(Extensions::GetChildNormalizedPosition(scroll, 5, 10, true), 0.375f);
    EXPECT_EQ(Extensions::GetChildNormalizedPosition(scroll, 10, 10), 1);
    // A count of zero must give 0 and not a division by zero.
    EXPECT_EQ(Extensions::GetChildNormalizedPosition(scroll, 5, 0), 0);
    // At a height of 200 the overhang is zero and at 100 it is negative; both must give 0. The
    // flag differs between the two passes, so each height is tried with one of its values.
    for (const float height : {200.0f, 100.0f}) {
        scroll.Content->SetSize({100, height});
        EXPECT_EQ(Extensions::GetChildNormalizedPosition(scroll, 5, 10, height < 200), 0);
    }
}

}
