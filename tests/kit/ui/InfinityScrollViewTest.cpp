/*
 * Tests a scrolling list that draws only the items in view and reuses their cells. The fixture
 * builds a view of 250 x 250 and fills it with cells of 100 x 100, so positions can be worked out
 * by hand: ten items in a column are 1000 long and scroll from 0 to 750. The order is Make, then
 * the view's settings, then Fill, which initializes the view, adds the items and loads them. Tests
 * then move the content, directly or by index, and read back the drawn cells, the position or the
 * callbacks.
 */
#include "kit/ui/scroll/InfinityScrollView.h"

#include "engine/core/Describe.h"
#include "engine/ui/UiSystem.h"
#include "support/LogCapture.h"
#include "support/UiTest.h"

// Does to its list what its item says.
class MeddlingCell : public Mox::UI::InfinityCell {
public:
    ENGINE_OBJECT(MeddlingCell);

    void SetData(const Mox::UI::CellData& data) override {
        if (!data.empty() && std::any_cast<std::string>(data[0]) == "more") {
            // A copy, because adding items may move the array that the front entry lives in.
            const auto prefab = ScrollView->CellArray().front().prefab;
            // The new items carry no data, so their own SetData adds nothing and the growth ends
            // here.
            for (int item = 0; item < 20; ++item)
                ScrollView->AddChild(prefab);
        }
        // Data is read again after the list has grown, so the list has to keep it valid throughout
        // the call.
        Shown = data.empty() ? "" : std::any_cast<std::string>(data[0]);
    }
    // Clears the list while the list is still calling its cells, so the view must not go on using
    // what it held before the call.
    void OnNormalize(float, glm::vec2) override {
        if (Shown == "clear")
            ScrollView->ChildClear(false);
    }

    std::string Shown;
};

ENGINE_DESCRIBE(MeddlingCell, Mox::UI::InfinityCell) {}

namespace {

using namespace Engine;
using namespace Mox::UI;
using testing::ElementsAre;
using testing::IsEmpty;
using Direction = InfinityScrollView::ScrollDirection;
using Corner = InfinityScrollView::eAnchor;
using enum InfinityScrollView::eMoveAnchor;

struct RecycledList : Testing::UiTest, IInfinityScrollListener, Object {
    // A view of 250 x 250 in the middle of the screen.
    InfinityScrollView& Make(Direction direction, Corner corner = Corner::UpperLeft) {
        // A test may call Make in a loop. The old view goes at once, so it cannot stay on screen
        // beside the new one, and references to it end here.
        if (View)
            View->GetNode().DestroyNow();
        View = Show(R"({"Components": {"UiRect": {"Size": [250, 250]}, "Image": {}, "ScrollView": {},
                        "InfinityScrollView": {}}})")
                   .Get<InfinityScrollView>();
        View->m_ScrollDirection = direction;
        View->m_StartAnchor = corner;
        return *View;
    }

    // A size of zero leaves the cell at the size its template gives it.
    void Fill(int count, glm::vec2 size = {}) {
        View->Initalize();
        for (int item = 0; item < count; ++item)
            View->AddChild(Cell, size);
        View->ReLoadData(true);
    }

    // Takes the index from the cell rather than from the map's key, so a reused cell that kept an
    // old index would be noticed.
    std::vector<int> Drawn() const {
        std::vector<int> indexes;
        for (const auto& [index, cell] : View->DrawObject())
            indexes.push_back(cell->Index);
        return indexes;
    }

    glm::vec2 Scrolled() const { return View->Content().AnchoredPosition(); }
    void OnScrollEnd() override { Heard += "scroll "; }
    void OnLerpEnd() override { Heard += "lerp "; }

    Ref<InfinityScrollView> View;
    std::shared_ptr<Template> Cell =
        Template::FromJson(R"({"Name": "Row", "Components": {"UiRect": {"Size": [100, 100]}}})");
    std::string Heard;
};

TEST_F(RecycledList, LaysItemsOutFromItsStartCorner) {
    const struct {
        Direction Scrolling;
        Corner Start;
        // Vertical lists fill a row first: the second item is 100 + 10 to the side, the third is 5
        // + 50 + 20 = 75 along. Horizontal lists fill a column first, 50 + 20 = 70 down, then go 5
        // + 100 + 10 = 115 along. Starting from the opposite corner only turns the signs.
        std::vector<glm::vec2> Places;
    } cases[] = {
        {Direction::Vertical, Corner::UpperLeft, {{0, -5}, {110, -5}, {0, -75}, {110, -75}}},
        {Direction::Vertical, Corner::LowerRight, {{0, 5}, {-110, 5}, {0, 75}, {-110, 75}}},
        {Direction::Horizontal, Corner::UpperLeft, {{5, 0}, {5, -70}, {115, 0}, {115, -70}}},
        {Direction::Horizontal, Corner::LowerRight, {{-5, 0}, {-5, 70}, {-115, 0}, {-115, 70}}},
    };
    for (const auto& [direction, corner, places] : cases) {
        InfinityScrollView& view = Make(direction, corner);
        view.m_ColumOrRow = 2;
        view.m_padding = {10, 20};
        view.scrollContentPadding = {.StartPadding = 5, .EndPadding = 7};
        Fill(4, {100, 50});
        for (int item = 0; item < 4; ++item)
            EXPECT_EQ(view.DrawObject().at(item)->GetRect().AnchoredPosition(), places[item]) << item;
        view.ReLoadData(false);
        // Across the scrolling the content spans two cells and the gap between them: 100 + 10 +
        // 100 = 210, or 50 + 20 + 50 = 120.
        EXPECT_EQ(view.Content().Size(), direction == Direction::Vertical ? glm::vec2(210, 139) : glm::vec2(229, 120));
    }
}

TEST_F(RecycledList, MovesToAnItemAndDrawsOnlyWhatIsInView) {
    InfinityScrollView& view = Make(Direction::Vertical);
    Fill(10);
    EXPECT_THAT(Drawn(), ElementsAre(0, 1, 2));
    // The view now covers 120 to 370, which touches rows 1 to 3.
    view.Content().SetAnchoredPosition({0, 120});
    RunFrames();
    EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3));
    EXPECT_EQ(view.DrawObject().at(3)->GetNode().Name(), "Row_Cell_3");

    // FIRST puts the item's start at the top, CENTER at the middle (500 - 125 = 375), and LAST
    // puts its end at the bottom (600 - 250 = 350). Results are held to 0 to 750, so item 9 stops
    // short of 900. The last two indexes do not exist and leave the list where it was.
    for (const auto& [item, anchor, y] : {std::tuple(5, FIRST, 500),
                                          {9, FIRST, 750},
                                          {5, CENTER, 375},
                                          {0, LAST, 0},
                                          {5, LAST, 350},
                                          {-1, FIRST, 350},
                                          {10, FIRST, 350}}) {
        view.MoveIndex(item, anchor, false);
        EXPECT_EQ(Scrolled().y, y) << item;
    }
    EXPECT_EQ(view.GetCurIdxComponent<InfinityCell>()->Index, 5);
}

TEST_F(RecycledList, ACellMayExtendOrClearItsOwnList) {
    Cell = Template::FromJson(R"({"Components": {"UiRect": {"Size": [100, 100]}, "MeddlingCell": {}}})");
    InfinityScrollView& view = Make(Direction::Vertical);
    view.Initalize();
    view.AddChild(Cell, {}, {std::string("more")});
    view.ReLoadData(true);
    // The first item and the 20 it added have the indexes 0 to 20, so its data was set just once.
    EXPECT_EQ(view.MaxIndex(), 20);
    EXPECT_EQ(view.GetCurIdxComponent<MeddlingCell>()->Shown, "more");

    view.AddChild(Cell, {}, {std::string("clear")});
    // The item is drawn only when the list moves to it, and then clears the list in the middle of
    // that move.
    view.MoveIndex(view.MaxIndex(), LAST, false);
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(RecycledList, AnEmptyListDrawsNothing) {
    Make(Direction::Horizontal);
    Fill(0);
    EXPECT_THAT(Drawn(), IsEmpty());

    const Testing::LogCapture log;
    View->AddChild(nullptr);
    EXPECT_EQ(log.Errors.size(), 1U);
    // The refused item leaves no entry behind; -1 is the highest index of an empty list.
    EXPECT_EQ(View->MaxIndex(), -1);
}

TEST_F(RecycledList, SnapsAfterADragEvenWithSearchOffsetsOutOfRange) {
    InfinityScrollView& view = Make(Direction::Vertical);
    view.m_Snapping = InfinityScrollView::eSnappingType::SNAPPING;
    view._SnappingSearchMinOffset = -50;
    view._SnappingSearchMaxOffset = 50;
    view.AddListener(this);
    Fill(10);
    // Item 3 starts at the middle of the view: 300 - 125 = 175.
    view.MoveIndex(3, CENTER, false);

    Drag({360, 540}, {360, 700});
    RunSeconds(1);
    Release({360, 700});
    RunSeconds(1);
    EXPECT_EQ(Heard, "scroll lerp ");
    EXPECT_EQ(view.CurIndex(), 4);
    // The drag of 160 brings the list to about 335, with its middle near 460, inside item 4.
    // Snapping then puts that item's start at the middle: 400 - 125 = 275.
    EXPECT_NEAR(Scrolled().y, 275, 0.01);
}

TEST_F(RecycledList, AHorizontalListReportsItsEndsOnlyThere) {
    // From the left corner the content moves to negative x as the list advances, from the right
    // corner to positive x. The factor lets one table of distances serve both.
    for (const auto& [corner, forward] : {std::pair(Corner::UpperLeft, -1.0f), {Corner::UpperRight, 1.0f}}) {
        InfinityScrollView& view = Make(Direction::Horizontal, corner);
        Fill(10);
        view.EndScrollCallback.Connect(*this, [this] { Heard += "end "; });
        view.EndRightScrollCallback.Connect(*this, [this] { Heard += "start "; });
        for (const auto& [travel, expected] : {std::pair(-10.0f, "start "), {10, ""}, {740, ""}, {760, "end "}}) {
            Heard.clear();
            view.Content().SetAnchoredPosition({forward * travel, 0});
            view.OnDrag({});
            EXPECT_EQ(Heard, expected) << travel;
        }

        // Either end takes a pull of the margin's length; at the far end the margin adds to the position itself.
        view.m_EndScrollMargin = 20;
        // That is 730 from the left corner and 770 from the right one.
        const float end = 750 + forward * 20;
        for (const auto& [travel, expected] :
             {std::pair(-10.0f, ""), {-30, "start "}, {end - 5, ""}, {end + 5, "end "}}) {
            Heard.clear();
            view.Content().SetAnchoredPosition({forward * travel, 0});
            view.OnDrag({});
            EXPECT_EQ(Heard, expected) << travel;
        }
    }
}

TEST_F(RecycledList, HoldsAHundredThousandItemsInAHandfulOfCells) {
    InfinityScrollView& view = Make(Direction::Vertical);
    Fill(100'000);
    // Each jump of 997 items goes far beyond the view, so no drawn cell can simply stay in place.
    for (int item = 0; item < 100'000; item += 997) {
        view.MoveIndex(item, FIRST, false);
        ASSERT_TRUE(view.DrawObject().contains(item));
    }
    view.MoveIndex(99'999, LAST, false);
    EXPECT_THAT(Drawn(), ElementsAre(99'997, 99'998, 99'999));
    // Inactive cells count as well, so cells kept for reuse may not pile up either. A view of 250
    // touches at most four rows of 100.
    EXPECT_LE(view.GetNode().FindAllBelow<InfinityCell>(Inactive::Include).size(), 5U);
}

}
