// The settlement month is a document setting; results made with the old one must not stay.
#include "aggregation_screen/syukei_settlement.h"

#include "dic/book_settings.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {
// Supplies the screen's message texts and carries out a change of the settlement month.
// ChangeSettlementMonth shows the message, stores the month, marks the document modified and only
// then sends the notice to the windows, so the new setting is in place when the notice goes out.
const std::string& SettlementMonthChangedText() {
    return "決算月が変更されたので全ての集計ウィンドウを閉めます。ウィンドウを開きなおして再開してください。"_j;
}

const std::string& SyukeiHelpText() {
    return "集計の方法\n\n"
           "損益・貸借・試算を選択し、次に明細・推移を選択します。\n\n"
           "明細は「科目1」「摘要1」「細目1」「科目2」「摘要2」「細目2」の六つのボタンで内訳を"
           "選びます。一段目は科目・科目細目・摘要・摘要細目のいずれか、二段目はそれを更に"
           "分ける科目または摘要で、内訳なしの合計と合わせて十五通りの明細になります。"
           "細目ボタンはグループにまとめた科目や摘要を一つずつ表示します。\n\n"
           "明細の行の「推」ボタンを押すとその項目の推移を、「元」ボタンを押すとその項目の"
           "元帳を新しいウィンドウに表示します。\n\n"
           "推移の行の「明細」ボタンを押すとその期間の明細を表示します。年次の推移では"
           "「決算年月」のボタンを押すとその年度の月次の推移を表示します。\n\n"
           "「月次」「年次」「総合」のボタンで、一か月、一年度、帳簿の全期間の集計を切り替え"
           "ます。「前期」「翌期」で前後の期間へ移ります。"_j;
}

void ChangeSettlementMonth(CLedgoraView& view, const AskSettlementMonth& ask) {
    // A window without a dialog gets -1, which the range check turns away like any other answer
    // outside 1 to 12: no message, no stored setting, no notice.
    int month = ask ? ask() : -1;
    if (month < 1 || month > 12) {
        return;
    }
    view.Services().prompter.Notice(SettlementMonthChangedText());
    // The old month is not compared, so choosing the same month again runs through the same steps.
    SetSetting(view.GetBook().GetDic(), Setting::SettlementMonth,
               static_cast<std::uint32_t>(month));
    view.Doc().SetModifiedFlag(true);
    view.Services().host.SendChangeNotice(kNoticeAggregationShown, true);
}

}  // namespace ledgora
