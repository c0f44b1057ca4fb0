// Line selection by dragging, and the book's and the panel's scroll bars.
#include <gtest/gtest.h>

#include <string>

#include "dic/book_settings.h"
#include "input_fixture.h"

namespace ledgora {
namespace {

using testing::InputFixture;

// 40 filled lines and the trailing blank line: lines 0..40, 17 on screen.
void AddLines(InputFixture& f) {
    f.builder.Kamoku("現金", kClassAsset);
    f.builder.Kamoku("食費", kClassExpense);
    // Each call appends one line to the month. The lines are alike, so a test can only tell them
    // apart by row number.
    for (int line = 0; line < 40; ++line) {
        f.builder.Lines(2004, 3, {{"3/1", "食費", "", 100, "現金"}});
    }
}

// A point in the upper or lower part of a line's date cell.
Point LinePoint(InputFixture& f, int row, bool lowerHalf) {
    Rect cell = f.View().BookCellRect(row, 0);
    return {cell.left + 2, lowerHalf ? cell.bottom - 2 : cell.top + 2};
}

// The line under the pointer joins the selection only once the pointer has crossed its middle,
// seen from the anchor. Dragging down from 3 to 6 ends at 5 in the upper half and at 6 in the
// lower; dragging up from 6 to 3 ends at 4 in the lower half and at 3 in the upper. On the anchor
// line itself nothing is selected.
TEST(InputDrag, SelectionFollowsThePointerPastTheMiddleOfALine) {
    struct Case {
        const char* name;
        int from, to;
        bool lowerHalf;
        int wantEnd;
    } cases[] = {
        {"down into the upper half", 3, 6, false, 5},
        {"down past the middle", 3, 6, true, 6},
        {"up into the lower half", 6, 3, true, 4},
        {"up into the upper half", 6, 3, false, 3},
        {"back on the anchor line", 3, 3, true, kNoSelection},
    };
    for (const Case& c : cases) {
        InputFixture f;
        AddLines(f);
        f.Open(false);
        f.State().topRow = 0;
        f.Paint();
        f.View().OnLButtonDown(LinePoint(f, c.from, false));
        f.View().OnMouseMove(LinePoint(f, c.to, c.lowerHalf), true);
        f.Paint();
        EXPECT_EQ(f.State().selectionAnchor, c.from) << c.name;
        EXPECT_EQ(f.State().selectionEnd, c.wantEnd) << c.name;
        f.View().OnLButtonUp(LinePoint(f, c.to, c.lowerHalf));
        // Releasing the button keeps the anchor if a selection exists and drops it otherwise, so a
        // plain press leaves no half-open selection behind.
        int wantAnchor = c.wantEnd == kNoSelection ? kNoSelection : c.from;
        EXPECT_EQ(f.State().selectionAnchor, wantAnchor) << c.name;
    }
}

TEST(InputDrag, HoldingAtTheBottomRowScrollsOneLinePerMove) {
    InputFixture f;
    AddLines(f);
    f.Open(false);
    f.State().topRow = 0;
    f.Paint();
    f.View().OnLButtonDown(LinePoint(f, 10, false));
    f.View().OnMouseMove(LinePoint(f, 16, true), true);
    f.Paint();
    EXPECT_EQ(f.State().selectionEnd, 16);
    EXPECT_EQ(f.State().topRow, 0);
    f.View().OnMouseMove(LinePoint(f, 16, true), true);
    f.Paint();
    EXPECT_EQ(f.State().topRow, 1);
    EXPECT_EQ(f.State().selectionEnd, 16);
    f.View().OnMouseMove(LinePoint(f, 17, true), true);
    f.Paint();
    EXPECT_EQ(f.State().selectionEnd, 17);
}

TEST(InputDrag, WithoutAnAnchorNothingIsSelected) {
    InputFixture f;
    AddLines(f);
    f.Open(false);
    // No press came before this move, so there is no anchor to select from, although the move
    // reports the button as held.
    f.View().OnMouseMove(LinePoint(f, 35, true), true);
    EXPECT_EQ(f.State().selectionEnd, kNoSelection);
}

TEST(InputScroll, BookScrollBarCodes) {
    struct Case {
        const char* name;
        int top, cursor;
        ScrollCode code;
        int position;
        int wantTop, wantCursor;
    } cases[] = {
        {"line up keeps the cursor on screen", 10, 26, ScrollCode::LineUp, 0, 9, 25},
        {"line up at the top", 0, 5, ScrollCode::LineUp, 0, 0, 5},
        {"line down keeps the cursor on screen", 10, 10, ScrollCode::LineDown, 0, 11, 11},
        {"line down at the last line", 40, 40, ScrollCode::LineDown, 0, 40, 40},
        {"page up", 30, 35, ScrollCode::PageUp, 0, 13, 13},
        {"page up near the top", 10, 12, ScrollCode::PageUp, 0, 0, 0},
        {"page down", 0, 3, ScrollCode::PageDown, 0, 17, 33},
        {"page down to the last line", 30, 30, ScrollCode::PageDown, 0, 40, 40},
        {"thumb tracking", 0, 3, ScrollCode::ThumbTrack, 25, 25, 25},
        {"thumb beyond the month", 0, 3, ScrollCode::ThumbTrack, 41, 0, 3},
        {"thumb position notice", 0, 3, ScrollCode::ThumbPosition, 25, 0, 3},
    };
    for (const Case& c : cases) {
        InputFixture f;
        AddLines(f);
        f.Open(false);
        f.State().topRow = c.top;
        f.Cursor(c.cursor, 2);
        f.View().OnScroll(ScrollBarId::Book, c.code, c.position);
        f.Paint();
        EXPECT_EQ(f.State().topRow, c.wantTop) << c.name;
        EXPECT_EQ(f.State().cursorRow, c.wantCursor) << c.name;
    }
}

TEST(InputScroll, PanelScrollBarCodes) {
    struct Case {
        const char* name;
        int row;
        ScrollCode code;
        int position;
        // The panel clamps to rows 0 to 4 in both directions. That includes the thumb, where 9
        // becomes 4, unlike the book's bar, which ignores a position out of range.
        int wantRow;
    } cases[] = {
        {"line down", 0, ScrollCode::LineDown, 0, 1},
        {"line up at the first row", 0, ScrollCode::LineUp, 0, 0},
        {"line down at the last row", 4, ScrollCode::LineDown, 0, 4},
        {"page down to the last row", 1, ScrollCode::PageDown, 0, 4},
        {"page up below a page", 3, ScrollCode::PageUp, 0, 0},
        {"thumb tracking", 0, ScrollCode::ThumbTrack, 3, 3},
        {"thumb beyond the list", 0, ScrollCode::ThumbTrack, 9, 4},
    };
    for (const Case& c : cases) {
        InputFixture f;
        for (int item = 1; item <= 23; ++item) {  // scroll rows 0..4
            f.builder.Kamoku("科目" + std::to_string(item), kClassExpense);
        }
        f.Open(false);
        f.Cursor(0, 1);
        f.State().dicScrollRow = c.row;
        f.View().OnScroll(ScrollBarId::Panel, c.code, c.position);
        f.Paint();
        EXPECT_EQ(f.State().dicScrollRow, c.wantRow) << c.name;
    }
}

TEST(InputScroll, PanelStaysWhileItShowsTheCalendarOrTheKeypad) {
    // Column 0 shows the calendar and column 3 the keypad. The list is as long as in the test
    // above, where one line down does move it, so the row stays at 0 because of the column alone.
    for (int column : {0, 3}) {
        InputFixture f;
        for (int item = 1; item <= 23; ++item) {
            f.builder.Kamoku("科目" + std::to_string(item), kClassExpense);
        }
        f.Open(false);
        f.Cursor(0, column);
        f.View().OnScroll(ScrollBarId::Panel, ScrollCode::LineDown, 0);
        EXPECT_EQ(f.State().dicScrollRow, 0) << column;
    }
}

TEST(InputScroll, TemplateDictionaryKeepsItsScrollRowInTheDocument) {
    InputFixture f;
    int siwake = f.builder.KamokuGroup("【仕訳辞書】", kClassAsset);
    Dic& dic = f.GetDic();
    for (int item = 0; item < 30; ++item) {
        int code = dic.AppendCode();
        dic.SetAtStringByCode(code, "T" + std::to_string(item));
        // The group's list holds 16-bit codes, hence the cast. An entry appears in this dictionary
        // only through its code in the list, not through its text alone.
        dic.GetAtCObByCode(siwake)->push_back(static_cast<std::uint16_t>(code));
    }
    f.Open(false);
    f.Cursor(0, 1);
    f.State().dicPath.Push(siwake);
    f.View().OnScroll(ScrollBarId::Panel, ScrollCode::ThumbTrack, 3);
    // This dictionary's position is read from the book settings instead of the view state, and it
    // counts entries, not rows: row 3 is stored as 15, at five entries to a row.
    EXPECT_EQ(BookSettings(dic).Get(Setting::SiwakeScroll), 15u);
}

}  // namespace
}  // namespace ledgora
