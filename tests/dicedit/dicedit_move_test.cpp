// Moving items in the edit mode: the range chosen by dragging, its target, and drag scrolling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dicedit/dicedit_cells.h"
#include "dicedit_fixture.h"
#include "entry/kinyu_cells.h"

namespace ledgora {
namespace {

using testing::DicEditFixture;
using Texts = std::vector<std::string>;

// Drives the move function of the edit mode with simulated mouse input and checks the order of
// items, the messages and the edit state that follow. A move takes two gestures: a press, drag and
// release choose a range, then a click names the place the range goes in front of. The edit state
// keeps the two ends as pressed and dragged, so the end may be the smaller number. Positions count
// from 1, and the place after the last item is a valid target.
const char* const kOverlap = "重複した位置へは移動できません。";

// Item n gets the name 項目n and position n, so a name's number and its position agree until
// something is moved.
void AddItems(DicEditFixture& f, int count) {
    for (int i = 1; i <= count; ++i) {
        f.builder.Kamoku("項目" + std::to_string(i), kClassExpense);
    }
}

Texts Order(std::initializer_list<int> numbers) {
    Texts names;
    for (int number : numbers) {
        names.push_back("項目" + std::to_string(number));
    }
    return names;
}

// Chooses from..to by pressing on one item, dragging to the other and releasing there.
void ChooseRange(DicEditFixture& f, int from, int to) {
    f.Press(f.PanelPoint(from));
    f.DragTo(f.PanelPoint(to));
    f.Release(f.PanelPoint(to));
}

// One drag, one clicked target and the outcome. An empty shown stands for a move that succeeds.
struct MoveCase {
    const char* name;
    int from;
    int to;
    int target;
    Texts order;
    Texts shown;
};

// Targets are places in the order before the move: with 3..5 chosen, clicking 7 puts them between
// 6 and 7. Clicking 3 to 6 is refused. That includes 6, because the range already stands right in
// front of it.
TEST(DicEditMove, MovesTheChosenRangeBeforeTheTarget) {
    const Texts kSame = Order({1, 2, 3, 4, 5, 6, 7});
    const MoveCase cases[] = {
        {"three down", 3, 5, 7, Order({1, 2, 6, 3, 4, 5, 7}), {}},
        {"two up", 5, 6, 2, Order({1, 5, 6, 2, 3, 4, 7}), {}},
        {"dragged upwards", 6, 5, 2, Order({1, 5, 6, 2, 3, 4, 7}), {}},
        {"one to the end", 2, 2, 8, Order({1, 3, 4, 5, 6, 7, 2}), {}},
        {"to the top", 7, 7, 1, Order({7, 1, 2, 3, 4, 5, 6}), {}},
        {"onto its start", 3, 5, 3, kSame, {kOverlap}},
        {"inside", 3, 5, 4, kSame, {kOverlap}},
        {"onto its end", 3, 5, 5, kSame, {kOverlap}},
        {"right after it", 3, 5, 6, kSame, {kOverlap}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        DicEditFixture f;
        AddItems(f, 7);
        f.OpenInEditMode();
        f.ClickCell(kDicEditMove);
        std::string before = f.Bytes();
        ChooseRange(f, c.from, c.to);
        // The selection keeps the direction of the drag: "dragged upwards" expects 6 and then 5,
        // though its final order equals that of "two up".
        EXPECT_EQ(f.State().dicSelectionFirst, c.from);  // drawn inverted
        EXPECT_EQ(f.State().dicSelectionLast, c.to);
        EXPECT_EQ(f.Caption(kCellPrompt), "項目の移動先をクリックしてください。");
        f.ClickItem(c.target);
        EXPECT_EQ(f.ShownNames(), c.order);
        EXPECT_EQ(f.Shown(), c.shown);
        if (!c.shown.empty()) {
            EXPECT_EQ(f.Bytes(), before);
        }
        // A refused move ends the function and drops the range just as a completed one does.
        EXPECT_EQ(f.Edit().EditFunction, kEditNone);
        EXPECT_FALSE(f.Edit().HasMoveRange());
        EXPECT_EQ(f.State().dicSelectionFirst, 0);
    }
}

TEST(DicEditMove, RenzokuKeepsMovingAndAPressWithoutARangeEndClearsIt) {
    DicEditFixture f;
    AddItems(f, 7);
    f.OpenInEditMode();
    f.ClickCell(kDicEditRenzoku);
    f.ClickCell(kDicEditMove);
    ChooseRange(f, 1, 1);
    f.ClickItem(4);
    // The order is now 2, 3, 1, 4, 5, 6, 7, so positions 6 and 7 still hold items 6 and 7, and
    // these go to the front.
    ChooseRange(f, 7, 6);
    f.ClickItem(1);
    EXPECT_EQ(f.ShownNames(), Order({6, 7, 2, 3, 1, 4, 5}));
    EXPECT_EQ(f.Edit().EditFunction, kEditMove);

    std::string before = f.Bytes();
    f.Press(f.PanelPoint(2));
    f.Release(f.CellCenter(kCellPrompt));  // released away from the items: no end chosen
    EXPECT_EQ(f.Edit().MoveFrom, 2);
    EXPECT_FALSE(f.Edit().HasMoveRange());
    EXPECT_EQ(f.Caption(kCellPrompt), "マウスをドラッグして移動する項目を反転表示してください。");
    // With a start but no end, this click is not taken as a target: it clears the start and moves
    // nothing.
    f.ClickItem(5);
    EXPECT_EQ(f.Edit().MoveFrom, kNoMovePosition);
    EXPECT_EQ(f.Bytes(), before);
}

TEST(DicEditMove, DraggingAtThePanelEdgesScrollsIt) {
    DicEditFixture f;
    AddItems(f, 60);  // 12 rows, 9 of them visible
    f.OpenInEditMode();
    f.ClickCell(kDicEditMove);
    int lineHeight = f.View().Metrics().lineHeight;
    // Five items make a row, so position 41 opens the ninth row, the last visible one.
    Point lastRow = f.PanelPoint(41);
    Point lowerHalf{lastRow.x, lastRow.y + lineHeight / 4};
    Point upperHalf{lastRow.x, lastRow.y - lineHeight / 4};
    f.Press(lastRow);
    f.DragTo(upperHalf);  // the upper half of the last row does not scroll
    EXPECT_EQ(f.State().dicScrollRow, 0);
    EXPECT_EQ(f.Edit().MoveTo, 41);
    // Each drag event here scrolls by one row, even when the point stays the same. After two of
    // them the ninth visible row starts at position (2 + 8) * 5 + 1 = 51.
    f.DragTo(lowerHalf);
    f.DragTo(lowerHalf);
    EXPECT_EQ(f.State().dicScrollRow, 2);
    EXPECT_EQ(f.Edit().MoveTo, 51);

    Point firstRow = f.PanelPoint(11);  // row 2 is now the first visible one
    f.DragTo({firstRow.x, firstRow.y - lineHeight / 4});
    EXPECT_EQ(f.State().dicScrollRow, 1);
    EXPECT_EQ(f.Edit().MoveTo, 6);
    f.DragTo({firstRow.x, firstRow.y - lineHeight / 4});
    f.DragTo({firstRow.x, firstRow.y - lineHeight / 4});  // at the top: no more scrolling
    EXPECT_EQ(f.State().dicScrollRow, 0);
    EXPECT_EQ(f.Edit().MoveTo, 1);
    f.Release(f.PanelPoint(1));
    EXPECT_EQ(f.State().dicSelectionFirst, 41);
    EXPECT_EQ(f.State().dicSelectionLast, 1);

    f.View().OnScroll(ScrollBarId::Panel, ScrollCode::ThumbTrack, 11);
    f.Paint();
    // The range covers 1 to 41 although it was dragged from 41 up to 1. Items 42 to 60 close up to
    // the front and 1 to 41 follow them.
    f.ClickItem(61);  // the place after the last item
    Texts names = f.ShownNames();
    EXPECT_EQ(Texts(names.begin(), names.begin() + 2), Order({42, 43}));
    EXPECT_EQ(Texts(names.end() - 2, names.end()), Order({40, 41}));
    EXPECT_EQ(names.size(), 60u);
}

TEST(DicEditMove, DraggingOverEmptyPlacesKeepsTheRangeEnd) {
    DicEditFixture f;
    AddItems(f, 7);
    f.OpenInEditMode();
    f.ClickCell(kDicEditMove);
    f.Press(f.PanelPoint(2));
    f.DragTo(f.PanelPoint(4));
    // With seven items, position 9 lies beyond even the free place 8, so the end stays at 4.
    f.DragTo(f.PanelPoint(9));
    f.DragTo(f.CellCenter(kCellPrompt));
    f.Release(f.PanelPoint(9));
    EXPECT_EQ(f.Edit().MoveFrom, 2);
    EXPECT_EQ(f.Edit().MoveTo, 4);
}

}  // namespace
}  // namespace ledgora
