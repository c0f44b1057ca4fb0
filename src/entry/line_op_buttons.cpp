// The upper rows move between months and years; the lower rows edit lines.
#include "entry/line_op_buttons.h"

#include <cstddef>
#include <functional>

#include "entry/input_dispatch.h"
#include "entry/kinyu_blank_lines.h"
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

// Binds button cells of the entry screen to the functions that carry them out. Two tables are
// needed because some actions take just the view, while others also move the cursor through the
// input dispatch. InstallLineAndMonthButtons walks both and stores a small closure in the slot
// numbered by the cell.
struct ViewButton {
    int cell;
    void (*action)(CLedgoraView&);
};

// Buttons that edit the cursor cell and move on from it through the input.
struct InputButton {
    int cell;
    void (*action)(InputDispatch&);
};

// A cell belongs in one table only: this one is installed second and would replace an entry of
// kViewButtons.
constexpr InputButton kInputButtons[] = {
    {5, ToggleSyusiFukusya},
    {6, ToggleGenkinSyusi},
    {66, BlankCell},
    {67, CopyFromAbove},
};

void RemoveBlankLinesButton(CLedgoraView& view) {
    RemoveBlankLines(view);
}

constexpr ViewButton kViewButtons[] = {
    {1, PrevMonth},       {3, ShowToday},
    {4, PrevYear},        {7, DeleteYearBook},
    {10, CreateYearBook}, {11, NextMonth},
    {13, ShowLast},       {14, NextYear},
    {15, SortByDate},     {74, RemoveBlankLinesButton},
};

}  // namespace

void InstallLineAndMonthButtons(InputDispatch& input) {
    CLedgoraView& view = input.View();
    auto& buttons = input.Handlers().buttons;
    for (const ViewButton& button : kViewButtons) {
        // The action is copied into the closure, but the view is held by reference and must
        // outlive the handler.
        buttons[static_cast<std::size_t>(button.cell)] = [&view, action = button.action] {
            action(view);
        };
    }
    for (const InputButton& button : kInputButtons) {
        buttons[static_cast<std::size_t>(button.cell)] = [&input, action = button.action] {
            action(input);
        };
    }
}

}  // namespace ledgora
