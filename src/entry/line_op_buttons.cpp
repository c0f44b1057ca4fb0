// The upper rows move between months and years; the lower rows edit lines.
#include "entry/line_op_buttons.h"

#include <cstddef>
#include <functional>

#include "entry/input_dispatch.h"
#include "entry/kinyu_blank_lines.h"
#include "entry/kinyu_cells.h"
#include "entry/line_op_blank_cell.h"
#include "entry/line_op_copy.h"
#include "entry/line_op_money_modes.h"
#include "entry/line_op_sort.h"
#include "entry/month_nav_show.h"
#include "entry/month_nav_step.h"
#include "entry/year_book_create.h"
#include "entry/year_book_delete.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Connects button cells of the entry screen to the functions behind them. Two tables pair a cell
// with a function, one for functions that need only the view and one for those that also move the
// cursor through the dispatch. The installer turns each pair into a handler stored in the dispatch
// under the cell number.
struct ViewButton {
    int cell;
    void (*action)(CLedgoraView&);
};

// Buttons that edit the cursor cell and move on from it through the input.
struct InputButton {
    int cell;
    void (*action)(InputDispatch&);
};

constexpr InputButton kInputButtons[] = {
    {kKinyuSyusiFukusya, ToggleSyusiFukusya},
    {kKinyuGenkinSyusi, ToggleGenkinSyusi},
    {kKinyuBlank, BlankCell},
    {kKinyuCopy, CopyFromAbove},
};

// The table holds plain void functions of the view, so this wrapper gives the call that exact
// form.
void RemoveBlankLinesButton(CLedgoraView& view) {
    RemoveBlankLines(view);
}

constexpr ViewButton kViewButtons[] = {
    {kKinyuPrevMonth, PrevMonth},
    {kKinyuThisMonth, ShowToday},
    {kKinyuPrevYear, PrevYear},
    {kKinyuDeleteYearBook, DeleteYearBook},
    {kKinyuCreateYearBook, CreateYearBook},
    {kKinyuNextMonth, NextMonth},
    {kKinyuLastMonth, ShowLast},
    {kKinyuNextYear, NextYear},
    {kKinyuSortByDate, SortByDate},
    {kKinyuRemoveBlankLines, RemoveBlankLinesButton},
};

}  // namespace

void InstallLineAndMonthButtons(InputDispatch& input) {
    CLedgoraView& view = input.View();
    auto& buttons = input.Handlers().buttons;
    for (const ViewButton& button : kViewButtons) {
        // The action pointer is copied into the handler because the loop variable is gone when the
        // button is clicked. The view is held by reference and must outlive the handlers.
        buttons[static_cast<std::size_t>(button.cell)] = [&view, action = button.action] {
            action(view);
        };
    }
    // Installed second, so a cell listed in both tables would end up with the handler from this
    // one.
    for (const InputButton& button : kInputButtons) {
        buttons[static_cast<std::size_t>(button.cell)] = [&input, action = button.action] {
            action(input);
        };
    }
}

}  // namespace ledgora
