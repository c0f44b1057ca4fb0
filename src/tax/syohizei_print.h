// The 消費税集計表 as the report table the page engine prints, like the statements.
#pragma once

#include "tax/syohizei_report.h"

namespace ledgora {

class CMyPrintArray;
struct StatementContext;

// Fills the table with the report's rows: section captions across the page in a box, captions
// left, amounts right with "Δ" before negatives, the total in a double box, notes across the
// page without one.
void FillSyohizeiPrint(const SyohizeiReport& report, CMyPrintArray& array);

// The output menu's report for the fiscal year that holds the shown month, with the
// document's tax settings: the screen and journal checks of the statements first; false, with
// the table as it was, after the message of a check that failed.
bool BuildSyohizeiPrint(StatementContext& context, int shownYear, int shownMonth);

}  // namespace ledgora
