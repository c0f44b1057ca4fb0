// A window in the dictionary edit mode, driven by mouse events; item dialogs answer from a queue.
#pragma once

#include <string>
#include <vector>

#include "dicedit/dicedit_cells.h"
#include "dicedit/dicedit_state.h"
#include "entry/input_fixture.h"

namespace ledgora::testing {

// 800 × 600 pixels in the journal form: line height 18, 9 panel rows. Presses and releases
// are each followed by a paint, as the window's invalidation brings one.
class DicEditFixture : public InputFixture {
public:
    const DicEditState& Edit() { return DicEditStateOf(*view); }

    void Open() { InputFixture::Open(false); }
    // Opens the window with the cursor in the column, the panel on the column's dictionary,
    // and presses "辞書編集".
    void OpenInEditMode(int column = 1) {
        Open();
        Cursor(0, column);
        bool tekiyo = view->CursorKind() == ColumnKind::Tekiyo;
        State().dicPath.Reset(tekiyo ? kCodeTekiyoRoot : kCodeKamokuRoot);
        ClickCell(kDicEditMode);
    }

    void Press(Point point) {
        view->OnLButtonDown(point);
        Paint();
    }
    void DragTo(Point point) {
        view->OnMouseMove(point, true);
        Paint();
    }
    void Release(Point point) {
        view->OnLButtonUp(point);
        Paint();
    }
    void Click(Point point) {
        Press(point);
        Release(point);
    }
    void ClickCell(int cell) { Click(CellCenter(cell)); }
    void ClickItem(int position) { Click(PanelPoint(position)); }
    void Type(char c) { InputFixture::Type(std::string(1, c)); }

    // The UTF-8 names of a shown list, in order.
    std::vector<std::string> Names(int code) {
        std::vector<std::string> names;
        for (int index = 1; index <= GetDic().GetShowUpperBound(code); ++index) {
            names.push_back(ToUtf8(GetDic().GetAtStringByCode(GetDic().GetShowAt(code, index))));
        }
        return names;
    }
    std::vector<std::string> ShownNames() { return Names(State().dicPath.Current()); }
    std::string Bytes() { return BookBytes(); }
};

}  // namespace ledgora::testing
