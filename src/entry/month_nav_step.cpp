// Steps move only between years the books hold; years never shown are skipped.
#include "entry/month_nav_step.h"

#include "entry/month_nav_show.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Steps the shown month backwards or forwards and hands the result to ShowMonth, which resets the
// cursor and the input. Within a year the month number simply changes; at January or December, and
// for the year buttons, the neighbouring year comes from the book. The two helpers return 0 after
// their notice, and the callers then leave the view untouched.
constexpr int kJanuary = 1;
constexpr int kDecember = 12;

// The neighbouring existing year, or 0 after telling that there is none.
int PrevYearOrNotice(CLedgoraView& view) {
    int year = view.State().year;
    int prev = view.GetBook().GetPrevYear(year);
    // The book answers with the same year when there is no earlier one.
    if (prev != year) {
        return prev;
    }
    view.Services().prompter.Notice("前年の仕訳帳はありません。"_j);
    return 0;
}

int NextYearOrNotice(CLedgoraView& view) {
    int year = view.State().year;
    int next = view.GetBook().GetNextYear(year);
    if (next != year) {
        return next;
    }
    view.Services().prompter.Notice("翌年の仕訳帳はありません。"_j);
    return 0;
}

}  // namespace

void PrevMonth(CLedgoraView& view) {
    const ViewState& state = view.State();
    if (state.month > kJanuary) {
        ShowMonth(view, state.year, state.month - 1);
        return;
    }
    // Zero doubles as false here. With books for 2019 and 2022 only, stepping back from January
    // 2022 shows December 2019.
    if (int year = PrevYearOrNotice(view)) {
        ShowMonth(view, year, kDecember);
    }
}

void NextMonth(CLedgoraView& view) {
    const ViewState& state = view.State();
    if (state.month < kDecember) {
        ShowMonth(view, state.year, state.month + 1);
        return;
    }
    if (int year = NextYearOrNotice(view)) {
        ShowMonth(view, year, kJanuary);
    }
}

void PrevYear(CLedgoraView& view) {
    if (int year = PrevYearOrNotice(view)) {
        ShowMonth(view, year, view.State().month);
    }
}

void NextYear(CLedgoraView& view) {
    if (int year = NextYearOrNotice(view)) {
        ShowMonth(view, year, view.State().month);
    }
}

}  // namespace ledgora
