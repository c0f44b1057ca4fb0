// One table from cell to handler, so that a reader finds what a button does in one place; the
// handlers live with their features.
#include "screens/kinyu_buttons.h"

#include <cstddef>

#include "dicedit/dicedit_mode.h"
#include "entry/date_settlement_day.h"
#include "entry/dictionary_switch.h"
#include "entry/input_dispatch.h"
#include "entry/item_entry.h"
#include "entry/kinyu_blank_lines.h"
#include "entry/kinyu_book_ends.h"
#include "entry/kinyu_cells.h"
#include "entry/kinyu_form_switch.h"
#include "entry/kinyu_mismatch_help.h"
#include "entry/kinyu_new_window.h"
#include "entry/kinyu_toroku.h"
#include "entry/line_op_blank_cell.h"
#include "entry/line_op_copy.h"
#include "entry/line_op_money_modes.h"
#include "entry/line_op_sort.h"
#include "entry/month_nav_show.h"
#include "entry/month_nav_step.h"
#include "entry/search_buttons.h"
#include "entry/year_book_create.h"
#include "entry/year_book_delete.h"
#include "platform/prompter.h"
#include "platform/view_host.h"
#include "templates/siwake_itiran.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Ties the clickable cells of the entry screen to what they do and copies those ties into the
// input dispatch. A table entry is a plain function taking the dispatch, and handlers of another
// shape are adapted by templates: one passes on the dispatch's view, one replays a key, one
// switches the dictionary. Because the handler, key or switch is a template argument, each adapter
// needs no captured state and fits the constexpr table. Handlers that already take the dispatch
// stand in the table as they are.
template <void (*Press)(CLedgoraView&)>
void OnView(InputDispatch& input) {
    Press(input.View());
}

// The button takes the same path as the key code given to KinyuInput, so a change to that key's
// handling there changes the button too.
template <int Key>
void AsKey(InputDispatch& input) {
    input.KinyuInput(Key);
}

template <int DicSwitch>
void Switch(InputDispatch& input) {
    PressDicSwitch(input.View(), DicSwitch);
}

// OnView accepts only functions of the view alone, so the second argument has to be fixed here.
void OpenMototyo(CLedgoraView& view) {
    OpenMototyoWindow(view, false);
}

// The book form is read at each press, so the text follows a form switch made since the buttons
// were installed.
void ExplainMismatch(CLedgoraView& view) {
    view.Services().prompter.Notice(MismatchHelpText(view.IsSuitotyoForm()));
}

void RemoveBlankLinesButton(CLedgoraView& view) {
    RemoveBlankLines(view);
}

// A new button needs only a row here. If a cell were listed twice, the later row would win when
// the slots are filled.
constexpr KinyuButton kKinyuButtons[] = {
    {kKinyuFormSwitch, OnView<SwitchBookForm>},
    {kKinyuPrevMonth, OnView<PrevMonth>},
    {kKinyuSyukei, OnView<OpenSyukeiWindow>},
    {kKinyuThisMonth, OnView<ShowToday>},
    {kKinyuPrevYear, OnView<PrevYear>},
    {kKinyuSyusiFukusya, ToggleSyusiFukusya},
    {kKinyuGenkinSyusi, ToggleGenkinSyusi},
    {kKinyuDeleteYearBook, OnView<DeleteYearBook>},
    {kKinyuCreateYearBook, OnView<CreateYearBook>},
    {kKinyuNextMonth, OnView<NextMonth>},
    {kKinyuMototyo, OnView<OpenMototyo>},
    {kKinyuLastMonth, OnView<ShowLast>},
    {kKinyuNextYear, OnView<NextYear>},
    {kKinyuSortByDate, OnView<SortByDate>},
    {kKinyuSiwakeList, SiwakeItiranLoop},
    {kKinyuSettlementDay, OnView<AskSettlementDay>},
    {kKinyuMismatch, OnView<ExplainMismatch>},
    {kKinyuEditMode, OnView<ToggleEditMode>},
    {kKinyuToroku, TorokuButton},
    {kKinyuSwitchSiwake, Switch<kDicSwitchSiwake>},
    {kKinyuSwitchSiire, Switch<kDicSwitchSiire>},
    {kKinyuLeft, AsKey<kVkLeft>},
    {kKinyuRight, AsKey<kVkRight>},
    {kKinyuBlank, BlankCell},
    {kKinyuCopy, CopyFromAbove},
    {kKinyuSearchItem, OnView<ResetSearchItem>},
    {kKinyuUpGroup, OnView<UpGroupButton>},
    {kKinyuSwitchUriage, Switch<kDicSwitchUriage>},
    {kKinyuSwitchKeihi, Switch<kDicSwitchKeihi>},
    {kKinyuNewLine, AsKey<kVkReturn>},
    {kKinyuRemoveBlankLines, OnView<RemoveBlankLinesButton>},
    {kKinyuTop, OnView<ShowBookTop>},
    {kKinyuBottom, OnView<ShowBookBottom>},
    {kKinyuSearch, OnView<SearchButton>},
    {kKinyuReplace, OnView<ReplaceButton>},
};

}  // namespace

std::span<const KinyuButton> KinyuButtons() {
    return kKinyuButtons;
}

void InstallKinyuButtons(InputDispatch& input) {
    auto& buttons = input.Handlers().buttons;
    for (const KinyuButton& button : kKinyuButtons) {
        // The closure is stored in the dispatch it refers to, so the dispatch must stay at its
        // address while the buttons are in use. press is copied, which frees the closure from the
        // loop variable.
        buttons[static_cast<std::size_t>(button.cell)] = [&input, press = button.press] {
            press(input);
        };
    }
}

}  // namespace ledgora
