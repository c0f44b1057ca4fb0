// The 消費税集計表 as rows: the totals per tax category with their items, then the
// computation; the print, the text, the CSV export and the window all show these rows.
#pragma once

#include <string>
#include <vector>

#include "store/fiscal_period.h"
#include "tax/syohizei_keisan.h"
#include "tax/syohizei_settings.h"

namespace ledgora {

class Book;
class Dic;

enum class SyohizeiRowKind {
    Heading,  // a section's caption
    Kubun,    // a category's total
    Item,     // an account or description under its category
    Keisan,   // a figure of the computation
    Total,    // 納付税額合計
    Note,     // a sentence: exempt, or the special rule refused
};

struct SyohizeiRow {
    SyohizeiRowKind kind = SyohizeiRowKind::Note;
    std::string label;
    bool hasAmount = false;
    double amount = 0;
};

struct SyohizeiReport {
    SyukeiPeriod period;
    std::string periodText;  // as the statements print it
    std::string hosikiText;  // the method computed with, or 免税事業者
    std::vector<SyohizeiRow> rows;
};

// The title of the report and of its print.
const std::string& SyohizeiReportTitle();

// The tax period: the fiscal year of the settlement month that contains the month.
SyukeiPeriod SyohizeiPeriod(const Dic& dic, int year, int month);

// The report of the period under the settings (the document's, or those a caller overrides
// them with). The book's aggregation order must be current.
SyohizeiReport BuildSyohizeiReport(const Book& book, const SyukeiPeriod& period,
                                   const SyohizeiSettings& settings);

}  // namespace ledgora
