// The checks come first and write nothing; the cursor then goes where the template asks.
#include "templates/siwake_kinyu.h"

#include "dic/siwake_dic.h"
#include "entry/entry_state.h"
#include "entry/input_dispatch.h"
#include "entry/kinyu_cursor.h"
#include "entry/panel_input.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "templates/siwake_codes.h"
#include "text/byte_rules.h"
#include "text/cp932.h"
#include "view/book_columns.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Writes a journal template into the cursor's line and moves the cursor to where typing goes on.
// SiwakeKinyu loads the template, turns headings away and lets Refuses run its checks before
// WriteLine changes the book. SteerCursor comes last, because in the cash-book form StopColumn
// reads the side of the accounts back from the written line. SiwakeKinyuByRenso only looks up a
// position and then takes the same path.
constexpr int kIncomeSide = 1;

// The name alone decides: a template whose name begins with 【 is not entered, whatever codes it
// holds.
bool IsHeading(const SiwakeFields& fields) {
    return StartsWithBytes(fields.name, "【"_j);
}

bool IsIncome(const Book& book, const SiwakeFields& fields) {
    return book.GetKamokuSide(fields.debitKamoku, fields.creditKamoku) == kIncomeSide;
}

// The side word of a description the cash-book form cannot show; empty when there is none.
std::string HiddenKinyuSide(CLedgoraView& view, const SiwakeFields& fields) {
    if (!view.IsSuitotyoForm()) {
        return {};
    }
    int flags = fields.TekiyoKinyuFlags;
    // An income template shows its credit description in the cash-book form and any other its
    // debit one. A description to be typed on the opposite side could not be reached there, so its
    // side word is returned and the template refused.
    if (IsIncome(view.GetBook(), fields)) {
        return IsDebitKinyu(flags) ? "借方"_j : std::string();
    }
    return IsCreditKinyu(flags) ? "貸方"_j : std::string();
}

bool Refuses(CLedgoraView& view, const SiwakeFields& fields) {
    Prompter& prompter = view.Services().prompter;
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    if (!book.IsLineEmpty(state.year, state.month, state.cursorRow)) {
        prompter.Notice(
            "この行には記入できません。空白行にカーソルを移動してやり直してください。"_j);
        return true;
    }
    if (!IsValidSiwakeCodes(book.GetDic(), fields.debitKamoku, fields.debitTekiyo,
                            fields.creditKamoku, fields.creditTekiyo) ||
        !IsValidSiwakeAmount(fields.amount)) {
        prompter.Notice(
            "仕訳記入\n\n仕訳の科目・摘要・金額のいずれかが不正です。該当する仕訳を削除して仕訳登録をやり直してください。"_j);
        return true;
    }
    std::string side = HiddenKinyuSide(view, fields);
    if (!side.empty()) {
        prompter.Notice(
            "この仕訳は仕訳帳から記入してください。\n"_j + "\n解説：\n"_j + "この仕訳("_j +
            fields.name + ")は"_j + side +
            "摘要を記入するよう指定されているので仕訳帳から記入してください。仕訳帳を表示するには出納帳ボタンを押します。\n"_j);
        return true;
    }
    return false;
}

void WriteLine(CLedgoraView& view, const SiwakeFields& fields) {
    const ViewState& state = view.State();
    Book& book = view.GetBook();
    int flags = fields.TekiyoKinyuFlags;
    int debitTekiyo = fields.debitTekiyo;
    // A description left for typing is written as kCodeKome instead of the template's own code,
    // but only beside an account; with account 0 the template's code is kept.
    if (IsDebitKinyu(flags) && fields.debitKamoku != 0) {
        debitTekiyo = kCodeKome;
    }
    int creditTekiyo = fields.creditTekiyo;
    if (IsCreditKinyu(flags) && fields.creditKamoku != 0) {
        creditTekiyo = kCodeKome;
    }
    int row = state.cursorRow;
    book.SetAt(state.year, state.month, row, kColDebitKamoku, fields.debitKamoku);
    book.SetAt(state.year, state.month, row, kColDebitTekiyo, debitTekiyo);
    book.SetAt(state.year, state.month, row, kColCreditKamoku, fields.creditKamoku);
    book.SetAt(state.year, state.month, row, kColCreditTekiyo, creditTekiyo);
    book.SetAmountAt(state.year, state.month, row, fields.amount);
}

// The column the cursor stops in, or 0 when the line is finished as by Enter.
int StopColumn(CLedgoraView& view, const SiwakeFields& fields) {
    int flags = fields.TekiyoKinyuFlags;
    bool noAmount = fields.amount == 0;
    if (!view.IsSuitotyoForm()) {
        // The leftmost open field wins: a debit description to type, then a missing amount, then
        // the credit description. With only the credit flag and amount 5000 the cursor goes to the
        // credit description; with amount 0 it stops at the amount first.
        if (IsDebitKinyu(flags)) {
            return kScreenTekiyo;
        }
        if (noAmount) {
            return kScreenAmount;
        }
        return flags == kKinyuCredit ? kScreenCreditTekiyo : 0;
    }
    const ViewState& state = view.State();
    bool income =
        view.GetBook().GetKamokuSideAt(state.year, state.month, state.cursorRow) == kIncomeSide;
    // Looks only at the flag of the side this form shows; Refuses has already turned away
    // templates that ask for the other one.
    if (income ? IsCreditKinyu(flags) : IsDebitKinyu(flags)) {
        return kScreenTekiyo;
    }
    if (noAmount) {
        // The cash-book form has separate amount columns for income and expense.
        return income ? kScreenAmount : kScreenExpense;
    }
    return 0;
}

void SteerCursor(InputDispatch& input, const SiwakeFields& fields) {
    CLedgoraView& view = input.View();
    EntryState& entry = EntryStateOf(view);
    // The entry state learns of the template and its flags before the cursor is moved.
    entry.fromTemplate = true;
    entry.tekiyoKinyuFlags = fields.TekiyoKinyuFlags;
    int row = view.State().cursorRow;
    // Set even when the stop lies elsewhere, so that KinyuMove to the right starts from the
    // description column when nothing is left to type.
    MoveCursorTo(view, row, kScreenTekiyo);
    int stop = StopColumn(view, fields);
    if (stop == 0) {
        input.KinyuMove(kVkRight);
    } else if (stop != kScreenTekiyo) {
        MoveCursorTo(view, row, stop);
    }
}

}  // namespace

void SiwakeKinyu(InputDispatch& input, int position) {
    CLedgoraView& view = input.View();
    SiwakeFields fields = GetSiwake(view.GetBook().GetDic(), position);
    if (IsHeading(fields)) {
        ShowItemRowFirst(view, position);
        return;
    }
    if (Refuses(view, fields)) {
        return;
    }
    int row = view.State().cursorRow;
    WriteLine(view, fields);
    view.RequestLineRedraw(row);
    SteerCursor(input, fields);
}

void SiwakeKinyuByRenso(InputDispatch& input, const std::string& renso) {
    CLedgoraView& view = input.View();
    Prompter& prompter = view.Services().prompter;
    if (view.State().cursorColumn != kScreenKamoku) {
        prompter.Notice("この欄では連想コードは使えません。"_j);
        return;
    }
    int position = FindSiwakeByRenso(view.GetBook().GetDic(), renso);
    // Positions count from 1, so 0 stands for no match.
    if (position == 0) {
        prompter.Notice("該当する連想コードがありません。"_j);
        return;
    }
    SiwakeKinyu(input, position);
}

}  // namespace ledgora
