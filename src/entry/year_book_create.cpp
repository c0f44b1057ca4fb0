// Books are kept per calendar year, which the question reminds of.
#include "entry/year_book_create.h"

#include "entry/month_nav_show.h"
#include "entry/number_dialog.h"
#include "platform/prompter.h"
#include "store/ledgora_doc.h"
#include "text/cp932.h"
#include "view/ledgora_view.h"

namespace ledgora {

// Makes another year's book by confirming, asking for the year and showing its January through
// ShowMonth.
void CreateYearBook(CLedgoraView& view) {
    Prompter& prompter = view.Services().prompter;
    if (!prompter.AskYesNo("仕訳帳作成"_j + "\n\n仕訳帳は年単位で作成できます。"_j +
                           "会計年度単位ではないので注意してください。"_j +
                           "\n\n新しい年の仕訳帳を作成しますか？"_j)) {
        return;
    }
    int year = AskNumber(view.Services(), kNumberYear);
    // Cancel gives -1, and that or the year already shown changes nothing.
    if (year > 0 && year != view.State().year) {
        // The step is declared first so that it spans the whole of ShowMonth.
        EditStep step(view.Doc(), "仕訳帳作成"_j);
        ShowMonth(view, year, 1);
    }
    view.RequestFullRedraw();
}

}  // namespace ledgora
