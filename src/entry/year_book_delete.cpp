// A year with lines cannot come back once deleted, so it is asked about three times.
#include "entry/year_book_delete.h"

#include <cstddef>
#include <string>

#include "entry/month_nav_show.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

constexpr int kMonths = 12;

// Blank lines count: they are lines of the book as well.
std::size_t LinesOfYear(const Book& book, int year) {
    std::size_t lines = 0;
    for (int month = 1; month <= kMonths; ++month) {
        lines += book.MonthLines(year, month).size();
    }
    return lines;
}

bool ConfirmDelete(CLedgoraView& view, int year) {
    Prompter& prompter = view.Services().prompter;
    std::string yearText = std::to_string(year);
    if (!prompter.AskYesNo("仕訳帳削除"_j + "\n\n表示中の仕訳帳を年単位で削除します。"_j +
                           "会計年度単位ではないので注意してください。"_j + "\n\n" + yearText +
                           "年の仕訳帳を削除しますか？"_j)) {
        return false;
    }
    const Book& book = view.GetBook();
    if (book.IsPeriodEmpty(year, 1, kMonths)) {
        return true;
    }
    return prompter.AskYesNo(yearText + "年の仕訳帳には"_j +
                             std::to_string(LinesOfYear(book, year)) +
                             "行あります。本当に削除しますか。"_j) &&
           prompter.AskYesNo("削除した仕訳帳は復元できません。よろしいですね。"_j);
}

// The year before, else the year after; the year itself when it is the only one.
int YearShownAfter(const Book& book, int year) {
    int prev = book.GetPrevYear(year);
    return prev != year ? prev : book.GetNextYear(year);
}

}  // namespace

void DeleteYearBook(CLedgoraView& view) {
    int year = view.State().year;
    if (!ConfirmDelete(view, year)) {
        return;
    }
    Book& book = view.GetBook();
    int shown = YearShownAfter(book, year);
    ViewState& state = view.State();
    state.selectionAnchor = kNoSelection;
    state.selectionEnd = kNoSelection;
    book.RemoveYear(year);
    ShowMonth(view, shown, 1);
}

}  // namespace ledgora
