// A settlement day before the month's end lets a book hold the end of the previous month.
#include "entry/date_settlement_day.h"

#include "dic/book_settings.h"
#include "dic/dic.h"
#include "entry/number_dialog.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
namespace {

// Keeps the month's settlement day usable for callers and lets the user change it.
// AskSettlementDay explains and asks first, then opens the number dialog on the current day; a no,
// or a number of 0 or less, leaves the setting and the modified flag as they were.
const std::string& SettlementDayQuestion() {
    static const std::string text =
        "決算日設定\n\n月の決算日を設定すると、今月の仕訳帳には、先月の決算日の翌日から今月の決算日までの日付を記入できます。"_j +
        "先月の日付は、カレンダーの「先」を押して月を先月にしてから記入します。"_j +
        "期間外の日付が記入されていると、帳簿を表示したときに警告が表示されます。\n"_j +
        "年の決算月は、集計画面の「ｘ月決算」ボタンで設定します。\n"_j +
        "月末決算（31日）にすると、各月の仕訳帳にはその月の日付だけを記入できます。\n\n"_j +
        "月の決算日を設定しますか？"_j;
    return text;
}

}  // namespace

int SettlementDayOf(const Dic& dic) {
    auto day = BookSettings(dic).SettlementDay();
    // A stored 0 or 40 both read as 31, month end.
    return day >= 1 && day <= kMonthEndDay ? day : kMonthEndDay;
}

void AskSettlementDay(CLedgoraView& view) {
    if (!view.Services().prompter.AskYesNo(SettlementDayQuestion())) {
        return;
    }
    int day =
        AskNumber(view.Services(), kNumberSettlementDay, SettlementDayOf(view.GetBook().GetDic()));
    // Stopping here also keeps the unsigned cast below from turning a negative number into a huge
    // one.
    if (day <= 0) {
        return;
    }
    SetSetting(view.GetBook().GetDic(), Setting::SettlementDay, static_cast<std::uint32_t>(day));
    view.Doc().SetModifiedFlag(true);
}

}  // namespace ledgora
