// Entry screen captions: buttons, headings, switches, panel title, totals and prompt.
#include "entry/entry_captions.h"

#include <array>
#include <string>

#include "dic/book_settings.h"
#include "entry/dictionary_switch.h"
#include "entry/entry_state.h"
#include "entry/kinyu_cells.h"
#include "entry/prompt_line.h"
#include "entry/totals_row.h"
#include "entry/zei_kubun_guidance.h"
#include "store/book.h"
#include "text/cp932.h"
#include "text/year_text.h"
#include "view/cell_style.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Rebuilds the entry screen's captions and styles from the view's state, the book and the
// dictionary settings. Update first empties the frame and puts the fixed captions back in their
// default button style; the later steps then fill in or restyle the cells that depend on the
// month, form, cursor column and modes. ClearAll has to run first, because several steps change
// only a cell's style and rely on the caption it set. No caption carries over from the previous
// update, so a cell that is not filled again goes blank.
struct FixedCaption {
    int cell;
    const char* utf8;
};

// Buttons whose captions never change; their styles may (see the navigation rules).
constexpr FixedCaption kFixedCaptions[] = {
    {kKinyuPrevMonth, "先月"},
    {kKinyuSyukei, "集計"},
    {kKinyuThisMonth, "今月"},
    {kKinyuPrevYear, "前年"},
    {kKinyuSyusiFukusya, "収支複写"},
    {kKinyuGenkinSyusi, "現金収支"},
    {kKinyuDeleteYearBook, "帳簿削除"},
    {kKinyuNextMonth, "翌月"},
    {kKinyuMototyo, "元帳"},
    {kKinyuLastMonth, "終月"},
    {kKinyuNextYear, "翌年"},
    {kKinyuSortByDate, "日付整列"},
    {kKinyuSiwakeList, "仕訳一覧"},
    {kKinyuEditMode, "辞書編集"},
    {kKinyuSwitchSiwake, "仕訳"},
    {kKinyuSwitchSiire, "仕入"},
    {kKinyuLeft, "←"},
    {kKinyuRight, "→"},
    {kKinyuBlank, "空白"},
    {kKinyuCopy, "複写"},
    {kKinyuSwitchUriage, "売上"},
    {kKinyuSwitchKeihi, "経費"},
    {kKinyuNewLine, "改行"},
    {kKinyuRemoveBlankLines, "空行削除"},
    {kKinyuTop, "天"},
    {kKinyuBottom, "地"},
    {kKinyuSearch, "検索"},
    {kKinyuReplace, "一括置換"},
};
// Indexed by screen column, so it needs an entry for each of the kScreenColumns columns, in screen
// order.
constexpr std::array<const char*, 6> kJournalHeadings{"月日", "借方科目", "借方摘要",
                                                      "金額", "貸方科目", "貸方摘要"};
// The cash book spreads the amount over two columns, income and expense, and has one description
// column. The array type must match the journal's, since UpdateHeadings picks one of the two by
// reference.
constexpr std::array<const char*, 6> kSuitotyoHeadings{"月日", "科目", "摘要",
                                                       "収入", "支出", "収支科目"};

const std::string& Cp932(const char* utf8) {
    // The length is counted up to the terminating null, so the text must be a null-terminated
    // string.
    return CachedCp932(utf8, std::char_traits<char>::length(utf8));
}

int OnStyle(bool on) {
    return on ? kStyleOn : kStyleButton;
}

int EnabledStyle(bool disabled) {
    return disabled ? kStyleDisabled : kStyleButton;
}

}  // namespace

void EntryCaptions::Update() {
    ClearAll();
    UpdateUpperButtons();
    UpdateNavigationStyles();
    UpdateHeadings();
    UpdateTotalsRow(view_);
    UpdateLowerButtons();
    UpdateSwitches();
    UpdatePanelTitle();
    view_.Frame().SetCaption(kCellPrompt, PromptText(view_) + ZeiKubunGuidance(view_), kStylePlain);
}

// Cells without a role stay empty; the fixed captions are set back in their default style.
void EntryCaptions::ClearAll() {
    ScreenFrame& frame = view_.Frame();
    for (int cell = 0; cell < kFrameCells; ++cell) {
        frame.SetCaption(cell, "", kStylePlain);
    }
    for (const FixedCaption& fixed : kFixedCaptions) {
        frame.SetCaption(fixed.cell, Cp932(fixed.utf8), kStyleButton);
    }
}

void EntryCaptions::UpdateUpperButtons() {
    ScreenFrame& frame = view_.Frame();
    const ViewState& state = view_.State();
    const Dic& dic = view_.GetBook().GetDic();
    // The button names the form now shown, not the one a press would lead to.
    frame.SetCaption(kKinyuFormSwitch, view_.IsSuitotyoForm() ? "出納帳"_j : "仕訳帳"_j,
                     kStyleButton);
    // In April the text is the year, written with or without the era as the setting says, followed
    // by "4月度".
    std::string month =
        YearText(state.year, BookSettings(dic).ShowsEra()) + std::to_string(state.month) + "月度"_j;
    frame.SetCaption(kKinyuCreateYearBook, month, kStyleButton);
    std::string settlement = std::to_string(BookSettings(dic).SettlementDay()) + "日決算"_j;
    frame.SetCaption(kKinyuSettlementDay, settlement, kStyleButton);
    bool suitotyo = view_.IsSuitotyoForm();
    const SyukeiWindowState& window = view_.Params().window;
    // Both switches belong to the cash book: in the journal they look off even while their stored
    // flags are nonzero. Only the style is written, so the captions from ClearAll stay.
    frame.Cell(kKinyuSyusiFukusya).style = OnStyle(suitotyo && window.SyusiFukusya != 0);
    frame.Cell(kKinyuGenkinSyusi).style = OnStyle(suitotyo && window.GenkinSyusi != 0);
}

// Month and year buttons are disabled at the ends of the books.
void EntryCaptions::UpdateNavigationStyles() {
    ScreenFrame& frame = view_.Frame();
    const ViewState& state = view_.State();
    const Book& book = view_.GetBook();
    // The comparisons also cover a year outside the books, which counts as being at that end.
    bool firstYear = state.year <= book.GetFirstYear();
    bool lastYear = state.year >= book.GetLastYear();
    // A month button stops only at the very edge. With books from 2020 to 2022, January 2020
    // disables both the previous month and the previous year, while March 2020 disables only the
    // previous year; December 2022 does the same for the next month and year.
    frame.Cell(kKinyuPrevMonth).style = EnabledStyle(firstYear && state.month == 1);
    frame.Cell(kKinyuPrevYear).style = EnabledStyle(firstYear);
    frame.Cell(kKinyuNextMonth).style = EnabledStyle(lastYear && state.month == 12);
    frame.Cell(kKinyuNextYear).style = EnabledStyle(lastYear);
}

void EntryCaptions::UpdateHeadings() {
    const auto& headings = view_.IsSuitotyoForm() ? kSuitotyoHeadings : kJournalHeadings;
    for (int column = 0; column < kScreenColumns; ++column) {
        view_.Frame().SetCaption(kCellFirstHeading + column, Cp932(headings[column]),
                                 kStyleHeading);
    }
}

void EntryCaptions::UpdateLowerButtons() {
    ScreenFrame& frame = view_.Frame();
    const EntryState& state = EntryStateOf(view_);
    // A shown template dictionary decides before the cursor column does; without it, each column
    // other than a description column gets the account caption.
    const std::string* registerCaption = &"科目登録"_j;
    if (view_.IsSiwakeDicShown()) {
        registerCaption = &"仕訳登録"_j;
    } else if (view_.CursorKind() == ColumnKind::Tekiyo) {
        registerCaption = &"摘要登録"_j;
    }
    frame.SetCaption(kKinyuToroku, *registerCaption, kStyleButton);
    // With no search item the cell keeps the empty, plain look ClearAll gave it.
    if (state.searchItem != 0) {
        const Dic& dic = view_.GetBook().GetDic();
        // Guards the lookup below: a code that is negative or above the dictionary's upper bound
        // gives a blue button without text instead of being looked up.
        bool known = state.searchItem > 0 && state.searchItem <= dic.GetUpperBound();
        frame.SetCaption(kKinyuSearchItem,
                         known ? dic.GetAtStringByCode(state.searchItem) : std::string(),
                         kStyleBlueButton);
    }
    // The two modes are shown independently of each other and of whether a search item is set.
    frame.Cell(kKinyuSearch).style = OnStyle(state.searchMode);
    frame.Cell(kKinyuReplace).style = OnStyle(state.replaceMode);
}

void EntryCaptions::UpdateSwitches() {
    ScreenFrame& frame = view_.Frame();
    // One stored value drives all four buttons, so at most one is on: 3 lights 仕入 alone, and 0
    // leaves all four off.
    auto dicSwitch = BookSettings(view_.GetBook().GetDic()).DicSwitch();
    frame.Cell(kKinyuSwitchSiwake).style = OnStyle(dicSwitch == kDicSwitchSiwake);
    frame.Cell(kKinyuSwitchUriage).style = OnStyle(dicSwitch == kDicSwitchUriage);
    frame.Cell(kKinyuSwitchSiire).style = OnStyle(dicSwitch == kDicSwitchSiire);
    frame.Cell(kKinyuSwitchKeihi).style = OnStyle(dicSwitch == kDicSwitchKeihi);
}

void EntryCaptions::UpdatePanelTitle() {
    const DicPath& path = view_.State().dicPath;
    // The style follows the depth of the dictionary path whatever the column, so it also applies
    // to the calendar and calculator titles.
    int style = path.Depth() > 0 ? kStyleButton : kStylePlain;
    const std::string* title = nullptr;
    switch (view_.CursorKind()) {
        case ColumnKind::Date:
            title = &"カレンダー"_j;
            break;
        case ColumnKind::Amount:
            title = &"電卓"_j;
            break;
        case ColumnKind::Kamoku:
        case ColumnKind::Tekiyo:
            break;
        case ColumnKind::None:
            // Returns at once, since a title still null after the switch means that a dictionary
            // has to be named.
            view_.Frame().SetCaption(kCellPanelTitle, "", style);
            return;
    }
    if (title == nullptr) {
        const Dic& dic = view_.GetBook().GetDic();
        if (path.Depth() == 0) {
            // Any root other than the description root is titled as the account dictionary; below
            // a root, the open group's own name is the title.
            title = path.Root() == kCodeTekiyoRoot ? &"摘要辞書"_j : &"科目辞書"_j;
        } else {
            title = &dic.GetAtStringByCode(path.Current());
        }
    }
    view_.Frame().SetCaption(kCellPanelTitle, *title, style);
}

}  // namespace ledgora
