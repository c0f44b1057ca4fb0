// Chooses the builder of a report and refuses the year reports outside the book screens.
#include "output/report_builder.h"

#include "output/dictionary_print.h"
#include "output/template_list_print.h"
#include "output/year_book_print.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/syukei_params.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Turns a report kind into a filled print table. BuildReport asks IsReportAvailable first, then
// hands the table to the dictionary, template list or year book printer. The three year kinds
// reach the last one through YearBookKindOf.
bool IsYearReport(ReportKind kind) {
    return kind == ReportKind::YearBook || kind == ReportKind::HikazeiUriage ||
           kind == ReportKind::HikazeiSiire;
}

YearBookKind YearBookKindOf(ReportKind kind, bool suitotyoForm) {
    switch (kind) {
        case ReportKind::HikazeiUriage:
            return YearBookKind::HikazeiUriage;
        case ReportKind::HikazeiSiire:
            return YearBookKind::HikazeiSiire;
        default:
            // From BuildReport only YearBook comes here, and the form on the screen decides which
            // of the two books it becomes.
            return suitotyoForm ? YearBookKind::Suitotyo : YearBookKind::Siwaketyo;
    }
}

}  // namespace

bool IsReportAvailable(ReportKind kind, int screenMode) {
    return !IsYearReport(kind) || screenMode == kScreenKinyu || screenMode == kScreenDicEdit;
}

bool BuildReport(ReportKind kind, const Book& book, const ReportScreen& screen,
                 CMyPrintArray& array, Prompter& prompter) {
    if (!IsReportAvailable(kind, screen.screenMode)) {
        prompter.Notice(NotOnThisScreenMessage());
        // Emptied so that rows of an earlier report are not left behind the refusal.
        array.Reset();
        return false;
    }
    const Dic& dic = book.GetDic();
    switch (kind) {
        case ReportKind::KamokuDic:
            PrintDictionary(array, dic, DictionaryKind::Kamoku);
            break;
        case ReportKind::TekiyoDic:
            PrintDictionary(array, dic, DictionaryKind::Tekiyo);
            break;
        case ReportKind::SiwakeSetumei:
            PrintTemplateList(array, dic, TemplateListForm::Setumei);
            break;
        case ReportKind::SiwakeList:
            PrintTemplateList(array, dic, TemplateListForm::Siwake);
            break;
        // The year kinds share this branch. A new ReportKind without its own case would also print
        // as a year book, and IsReportAvailable would allow it on every screen.
        default:
            PrintYearBook(array, book, YearBookKindOf(kind, screen.suitotyoForm), screen.year,
                          screen.month);
            break;
    }
    return true;
}

}  // namespace ledgora
