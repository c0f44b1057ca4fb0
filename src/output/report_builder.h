// The report prints of the output menu, built into the view's report table.
#pragma once

#include <string>

#include "print/my_print_array.h"
#include "print/print_messages.h"
#include "store/syukei_params.h"

namespace ledgora {

class Book;
class Prompter;

enum class ReportKind {
    YearBook,       // 仕訳帳 or 出納帳, by the form on the screen
    HikazeiUriage,  // 非課税売上
    HikazeiSiire,   // 非課税仕入等
    KamokuDic,      // 科目辞書
    TekiyoDic,      // 摘要辞書
    SiwakeSetumei,  // 仕訳一覧（説明）
    SiwakeList,     // 仕訳一覧（仕訳）
};

// What the window shows when a report is asked for.
struct ReportScreen {
    int screenMode = kScreenKinyu;
    int year = 0;
    int month = 1;
    bool suitotyoForm = false;
};

// The year reports need the book screen (entry or dictionary edit); the others any screen.
bool IsReportAvailable(ReportKind kind, int screenMode);

// Fills the table; on a screen that cannot give the report the notice is shown, the table
// emptied and false returned.
bool BuildReport(ReportKind kind, const Book& book, const ReportScreen& screen,
                 CMyPrintArray& array, Prompter& prompter);

}  // namespace ledgora
