// The refusals, the two questions and the count of a bulk replacement.
#include "entry/bulk_replace.h"

#include <string>

#include "entry/entry_state.h"
#include "entry/search_buttons.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Swaps one dictionary item for another throughout the book. BulkReplace takes the old code from
// the entry state and passes it to ReplaceInAllBooks, which looks for a refusal, asks, replaces
// and reports. The screen is redrawn after a replacement, while the search item is reset whatever
// the outcome.
constexpr int kTekiyoClass = 6;

bool IsKamokuClass(int dicClass) {
    return dicClass >= 1 && dicClass <= 5;
}

// Both accounts or both descriptions.
bool IsSameKind(const Dic& dic, int oldCode, int newCode) {
    // The five account classes may stand in for one another, so class 1 to class 5 is allowed but
    // class 5 to class 6 is not. A code with a class outside 1 to 6 matches nothing and is
    // refused.
    int oldClass = dic.GetAtClassByCode(oldCode);
    int newClass = dic.GetAtClassByCode(newCode);
    if (IsKamokuClass(oldClass)) {
        return IsKamokuClass(newClass);
    }
    return oldClass == kTekiyoClass && newClass == kTekiyoClass;
}

std::string Bracketed(const Dic& dic, int code) {
    return "(" + dic.GetAtStringByCode(code) + ")";
}

// The reason the replacement cannot run, or empty.
std::string RefusalOf(const Book& book, int oldCode, int newCode) {
    const Dic& dic = book.GetDic();
    // Code 0 means no item and is sorted out before any class is looked up.
    if (oldCode == 0 || newCode == 0) {
        return "無効な項目です。置換できません。"_j;
    }
    if (!IsSameKind(dic, oldCode, newCode)) {
        return "科目と摘要の置換はできません。"_j;
    }
    std::string firstUse;
    // The call needs firstUse, but the place it names is not used here.
    if (book.IsDicCodeFree(oldCode, firstUse)) {
        return "この項目"_j + Bracketed(dic, oldCode) + "は使われていません。"_j;
    }
    return {};
}

bool ConfirmReplace(Prompter& prompter, const Dic& dic, int oldCode, int newCode) {
    std::string first =
        "一括置換"_j + "\n\n仕訳帳に記入されている全ての検索項目を"_j +
        "置換項目で置き換えます。"_j + "\n\nこの機能を実行する前に仕訳帳ファイルの"_j +
        "バックアップをとることをお勧めします。"_j + "\n\n注意：この機能の使用にあたっては、"_j +
        "データの安全に細心の注意を払ってください。"_j + "\n\n仕訳帳に記入されている全ての"_j +
        Bracketed(dic, oldCode) + "を"_j + Bracketed(dic, newCode) + "で一括置換します。"_j +
        "\n実行しますか？"_j;
    // The second question appears only after a yes to the first.
    return prompter.AskYesNo(first) &&
           prompter.AskYesNo("一括置換すると元に戻せません。よろしいですね。"_j);
}

}  // namespace

bool ReplaceInAllBooks(Book& book, Prompter& prompter, int oldCode, int newCode) {
    std::string refusal = RefusalOf(book, oldCode, newCode);
    // Refusals come before the questions, so nobody confirms a replacement that cannot run.
    if (!refusal.empty()) {
        prompter.Notice(refusal);
        return false;
    }
    if (!ConfirmReplace(prompter, book.GetDic(), oldCode, newCode)) {
        return false;
    }
    int replaced = book.ReplaceCode(oldCode, newCode);
    prompter.Notice(std::to_string(replaced) + " 項目置換しました。"_j);
    return true;
}

void BulkReplace(CLedgoraView& view, int newCode) {
    int oldCode = EntryStateOf(view).searchItem;
    if (ReplaceInAllBooks(view.GetBook(), view.Services().prompter, oldCode, newCode)) {
        view.RequestBookRedraw(view.State().topRow);
    }
    ResetSearchItem(view);
}

}  // namespace ledgora
