// Every button but the editing ones first cancels typed input and then needs a new click.
#include "entry/kinyu_click.h"

#include <array>

#include "entry/calendar_input.h"
#include "entry/date_settlement_day.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_book_click.h"
#include "entry/kinyu_book_ends.h"
#include "entry/kinyu_cells.h"
#include "entry/kinyu_form_switch.h"
#include "entry/kinyu_mismatch_help.h"
#include "entry/kinyu_new_window.h"
#include "platform/prompter.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// The buttons of the two upper rows and of the two lower rows, in the order they are tested.
constexpr std::array<int, 15> kUpperButtons{
    kKinyuSyukei,       kKinyuDeleteYearBook, kKinyuFormSwitch,     kKinyuGenkinSyusi,
    kKinyuSyusiFukusya, kKinyuMototyo,        kKinyuCreateYearBook, kKinyuPrevMonth,
    kKinyuNextYear,     kKinyuPrevYear,       kKinyuNextMonth,      kKinyuLastMonth,
    kKinyuThisMonth,    kKinyuSortByDate,     kKinyuSettlementDay};
constexpr std::array<int, 14> kLowerButtons{
    kKinyuTop,          kKinyuBottom,      kKinyuRemoveBlankLines, kKinyuSearchItem,
    kKinyuSearch,       kKinyuReplace,     kKinyuEditMode,         kKinyuRegister,
    kKinyuSwitchUriage, kKinyuSwitchSiire, kKinyuSwitchKeihi,      kKinyuSwitchSiwake,
    kKinyuSiwakeList,   kKinyuUpGroup};

}  // namespace

KinyuClicker::KinyuClicker(InputDispatch& input) : input_(input), view_(input.View()) {}

void KinyuClicker::Click(Point point) {
    if (EditingClick(point) || input_.CancelInput()) {
        return;
    }
    if (UpperButtonClick(point) || BookOrPanelClick(point)) {
        return;
    }
    LowerButtonClick(point);
}

bool KinyuClicker::EditingClick(Point point) {
    if (view_.CursorKind() == ColumnKind::Amount && view_.KeypadRect().Contains(point)) {
        if (input_.Handlers().keypadClick) {
            input_.Handlers().keypadClick(point);
        }
        return true;
    }
    static constexpr std::array<std::pair<int, int>, 3> kKeyButtons{
        {{kKinyuLeft, kVkLeft}, {kKinyuRight, kVkRight}, {kKinyuNewLine, kVkReturn}}};
    for (auto [cell, key] : kKeyButtons) {
        if (view_.IsCellHit(cell, point)) {
            input_.KinyuInput(key);
            return true;
        }
    }
    for (int cell : {kKinyuCopy, kKinyuBlank}) {
        if (view_.IsCellHit(cell, point)) {
            RunButton(cell);
            return true;
        }
    }
    return false;
}

bool KinyuClicker::UpperButtonClick(Point point) {
    for (int cell : kUpperButtons) {
        if (view_.IsCellHit(cell, point)) {
            RunButton(cell);
            return true;
        }
    }
    return false;
}

bool KinyuClicker::BookOrPanelClick(Point point) {
    if (view_.BookArea().Contains(point)) {
        ClickBookLine(view_, point);
        return true;
    }
    if (!view_.PanelArea().Contains(point)) {
        return false;
    }
    ColumnKind kind = view_.CursorKind();
    if (kind == ColumnKind::Date) {
        CalendarClick(input_, point);
        return true;
    }
    if (kind == ColumnKind::Kamoku || kind == ColumnKind::Tekiyo) {
        if (input_.Handlers().panelItemClick) {
            input_.Handlers().panelItemClick(point);
        }
        return true;
    }
    return false;
}

bool KinyuClicker::LowerButtonClick(Point point) {
    bool mismatchShown = view_.Frame().Cell(kKinyuMismatch).style == kStyleRedButton;
    if (mismatchShown && view_.IsCellHit(kKinyuMismatch, point)) {
        RunButton(kKinyuMismatch);
        return true;
    }
    for (int cell : kLowerButtons) {
        if (view_.IsCellHit(cell, point)) {
            RunButton(cell);
            return true;
        }
    }
    return false;
}

bool KinyuClicker::Answers(int cell) const {
    static constexpr std::array<int, 10> kOwnButtons{
        kKinyuFormSwitch, kKinyuSyukei, kKinyuMototyo, kKinyuSettlementDay, kKinyuMismatch,
        kKinyuTop,        kKinyuBottom, kKinyuLeft,    kKinyuRight,         kKinyuNewLine};
    for (int own : kOwnButtons) {
        if (own == cell) {
            return true;
        }
    }
    return static_cast<bool>(input_.Handlers().buttons[static_cast<std::size_t>(cell)]);
}

void KinyuClicker::RunButton(int cell) {
    switch (cell) {
        case kKinyuFormSwitch:
            SwitchBookForm(view_);
            return;
        case kKinyuSyukei:
            OpenSyukeiWindow(view_);
            return;
        case kKinyuMototyo:
            OpenMototyoWindow(view_, false);
            return;
        case kKinyuSettlementDay:
            AskSettlementDay(view_);
            return;
        case kKinyuMismatch:
            view_.Services().prompter.Notice(MismatchHelpText(view_.IsSuitotyoForm()));
            return;
        case kKinyuTop:
            ShowBookTop(view_);
            return;
        case kKinyuBottom:
            ShowBookBottom(view_);
            return;
        default:
            break;
    }
    if (const auto& handler = input_.Handlers().buttons[static_cast<std::size_t>(cell)]) {
        handler();
    }
}

}  // namespace ledgora
