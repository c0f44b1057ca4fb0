// The 消費税集計表 as a window of its own: the table of a fiscal year with 前期 and 翌期.
#pragma once

#include "store/fiscal_period.h"

class QWidget;

namespace ledgora {

class Book;

// Shows the report of the fiscal year holding the month, with the document's tax settings,
// until the user closes it; modal, so the books cannot change under it. The book's
// aggregation order must be current.
void RunSyohizeiWindow(const Book& book, int year, int month, QWidget* parent);

}  // namespace ledgora
