// A small dictionary with hand-filled result tables for the aggregation table tests.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "aggregation/syukei.h"
#include "aggregation/syukei_cell_text.h"
#include "aggregation/syukei_table_source.h"
#include "dic/book_settings.h"
#include "store/book.h"
#include "support/book_builder.h"
#include "text/cp932.h"

namespace ledgora::testing {

// Accounts 現金, 預金 (普通預金), 借入金, 元入金, 売上, 食費, a nameless expense; descriptions 米
// and 店頭. Era years off, settlement day 31.
struct TableFixture {
    Book book;
    BookBuilder rows{book};
    SyukeiQuery query;
    SyukeiResults results;
    YearMonth lastData{2026, 12};
    bool structure = false;
    int nameless = 0;  // an expense account without a name

    TableFixture() {
        rows.Kamoku("現金", kClassAsset);
        rows.KamokuGroup("預金", kClassAsset);
        rows.Kamoku("普通預金", kClassAsset, "預金");
        rows.Kamoku("借入金", kClassLiability);
        rows.Kamoku("元入金", kClassCapital);
        rows.Kamoku("売上", kClassRevenue);
        rows.Kamoku("食費", kClassExpense);
        nameless = rows.Kamoku("", kClassExpense);
        rows.Tekiyo("米");
        rows.Tekiyo("店頭");
        SetSetting(book.GetDic(), Setting::EraDisplay, 0);
    }

    int Kamoku(std::string_view name) const { return rows.KamokuCode(name); }
    int Tekiyo(std::string_view name) const { return rows.TekiyoCode(name); }
    SyukeiTableSource Source() const {
        return {book.GetDic(), query, results, lastData, structure};
    }

    // Appends a trend row with the sums per class 1..5 and adds them to the totals.
    void SuiiRowOf(YearMonth end, std::array<double, 6> debit, std::array<double, 6> credit) {
        SuiiTable& table = results.suii;
        table.ClearCurrent();
        table.Current().debit = debit;
        table.Current().credit = credit;
        table.Current().year = end.year;
        table.Current().month = end.month;
        table.AppendRow();
        for (int k = 1; k <= 5; ++k) {
            table.totalDebit[k] += debit[k];
            table.totalCredit[k] += credit[k];
        }
    }

    // Appends a detail row; a row of code 0 is its class's total.
    void MesaiRowOf(int code, int level, double debit, double credit, int permille = -1) {
        MesaiRow row;
        row.code = static_cast<std::int16_t>(code);
        row.classTotal = code == 0;
        row.level = static_cast<std::int16_t>(level);
        row.permille = static_cast<std::int16_t>(permille);
        row.debit = debit;
        row.credit = credit;
        results.mesai.rows.push_back(std::move(row));
    }
};

// The UTF-8 texts of body columns 0..8 of a row, joined by "|".
inline std::string RowTexts(const SyukeiTableSource& source, int row) {
    std::string texts;
    for (int column = 0; column < 9; ++column) {
        texts += (column == 0 ? "" : "|") + ToUtf8(SyukeiCellText(source, row, column));
    }
    return texts;
}

// The UTF-8 texts of ten frame cells, joined by "|" without the trailing empty ones.
inline std::string CellsText(const std::array<std::string, 10>& cells) {
    std::string texts;
    for (int column = 0; column < 10; ++column) {
        texts += (column == 0 ? "" : "|") + ToUtf8(cells[column]);
    }
    return texts.erase(texts.find_last_not_of('|') + 1);
}

}  // namespace ledgora::testing
