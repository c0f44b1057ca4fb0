// Captions of the trend tables: title, subtitle with the selection, header and totals.
#include "aggregation/syukei_layout_parts.h"

#include "aggregation/suii_syukei.h"
#include "aggregation/syukei_cell_text.h"
#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Builds the captions of a trend table from the query and the finished trend results. SuiiLayout
// writes title, subtitle and weights, then asks SuiiSelectedClass for the class the window is
// narrowed to. Zero gives a table with columns for several classes, any other value a table about
// that one class. Header and totals come from separate functions that repeat the same split by
// query kind, so a column changed in one has to be changed in the other.
constexpr std::array<int, 10> kSuiiWeights{1, 1, 1, 1, 1, 1, -4, 0, 0, -2};

bool IsTekiyo(const Dic& dic, int code) {
    return dic.GetAtClassByCode(code) == kClassTekiyo;
}

std::string Profit(const SyukeiTableSource& source) {
    return ProfitCaption(true, source.statementStructure);
}

// Returns a reference, which relies on a _j literal being a string that outlives the call.
const std::string& SuiiKindTitle(int kind) {
    switch (kind) {
        case kKindSoneki:
            return "損益の推移"_j;
        case kKindTaisyaku:
            return "貸借の推移"_j;
        default:
            return "試算の推移"_j;
    }
}

std::string SuiiTitle(const SyukeiTableSource& source) {
    const std::string& title = SuiiKindTitle(source.query.kind);
    return IsTekiyo(source.dic, source.query.item1) ? "摘要"_j + title : title;
}

// The order of the tests matters: the trend opened from a net profit row sets both profitColumn
// and item2Class, and must be labelled as profit rather than as the total of the capital class.
std::string SubtitleLabel(const SyukeiTableSource& source) {
    const SyukeiQuery& query = source.query;
    if (query.profitColumn != 0) {
        return query.kind == kKindTaisyaku ? "未処分利益"_j : Profit(source);
    }
    if (query.item2Class != 0) {
        return "総"_j + ClassName(query.item2Class);
    }
    // With no profit, class or account selected there is nothing to name, so the subtitle label
    // stays empty.
    if (query.item1 == 0) {
        return {};
    }
    if (IsTekiyo(source.dic, query.item1) && query.descriptionTrend != 0) {
        return "摘要推移"_j;
    }
    return ClassName(query.item1Class);
}

// Two names A and B become （A：B）, a single name A becomes （A）, and no name gives an empty text
// without brackets.
std::string SubtitleNames(const SyukeiTableSource& source) {
    std::string names = source.dic.GetAtStringByCode(source.query.item1);
    const std::string& second = source.dic.GetAtStringByCode(source.query.item2);
    if (!second.empty()) {
        names += "："_j + second;
    }
    return names.empty() ? names : "（"_j + names + "）"_j;
}

// The caption of the value of a trend with a selected class.
std::string SelectedCaption(const SyukeiTableSource& source, int dicClass) {
    const SyukeiQuery& query = source.query;
    // A class in item2Class asks for the whole class, so the captions speak of a total instead of
    // one account's balance.
    bool total = query.item2Class != 0;
    switch (dicClass) {
        case kClassAsset:
            return total ? "期末資産"_j : "期末有高"_j;
        case kClassLiability:
            return total ? "期末負債"_j : "期末有高"_j;
        case kClassCapital:
            // Capital also stands for profit and net worth, so these flags are tested here, profit
            // first, as SelectedTotals does when it picks the value.
            if (query.profitColumn != 0) {
                return query.kind == kKindSoneki ? Profit(source) : "期末有高"_j;
            }
            return query.netWorthColumn != 0 ? "期末資本"_j : "期末有高"_j;
        case kClassRevenue:
            return total ? "総収益"_j : "収益"_j;
        default:
            return total ? "総費用"_j : "費用"_j;
    }
}

void UnselectedHeader(const SyukeiTableSource& source, SyukeiLayoutTexts& texts) {
    std::array<std::string, 5> captions;
    switch (source.query.kind) {
        case kKindSoneki:
            // Columns 3 and 4 share the profit caption and column 5 is cleared; the totals fill
            // columns 1 to 3 only.
            captions = {"総収益"_j, "総費用"_j, Profit(source), Profit(source), ""};
            break;
        case kKindTaisyaku:
            // Columns 4 and 5 repeat the captions of 2 and 3, but get no totals of their own.
            captions = {"期末資産"_j, "期末負債"_j, "期末資本"_j, "期末負債"_j, "期末資本"_j};
            break;
        default:
            captions = {"資産合計"_j, "負債合計"_j, "資本合計"_j, "収益合計"_j, "費用合計"_j};
            break;
    }
    // Column 0 holds the period caption, so captions[0] belongs to column 1.
    for (int column = 1; column <= 5; ++column) {
        texts.header[column] = captions[column - 1];
    }
}

void SelectedHeader(const SyukeiTableSource& source, int dicClass, SyukeiLayoutTexts& texts) {
    if (source.query.kind == kKindSisan) {
        texts.header[1] = "合計"_j;
        texts.header[2] = "借方合計"_j;
        texts.header[3] = "貸方合計"_j;
        texts.header[4] = "合計"_j;
        return;
    }
    // Both columns carry the same caption, while SelectedTotals writes an amount under the first
    // only.
    texts.header[1] = texts.header[2] = SelectedCaption(source, dicClass);
}

void UnselectedTotals(const SyukeiTableSource& source, SyukeiLayoutTexts& texts) {
    const SuiiTable& table = source.results.suii;
    switch (source.query.kind) {
        case kKindSoneki:
            texts.totals[0] = "計"_j;
            // Class 4 is revenue and class 5 expense, in the order of the captions in
            // UnselectedHeader.
            SetTotalAmount(texts, 1, table.TotalBalance(4));
            SetTotalAmount(texts, 2, table.TotalBalance(5));
            SetTotalAmount(texts, 3, table.TotalProfit());
            return;
        case kKindTaisyaku:
            texts.totals[0] = "期末有高"_j;
            SetTotalAmount(texts, 1, table.TotalBalance(1));
            SetTotalAmount(texts, 2, table.TotalBalance(2));
            // The capital column totals net worth, not the plain balance of class 3.
            SetTotalAmount(texts, 3, table.TotalNetWorth());
            return;
        default:
            texts.totals[0] = "計"_j;
            // In the trial balance the class number is also the column number.
            for (int k = 1; k <= 5; ++k) {
                SetTotalAmount(texts, k, table.TotalBalance(k));
            }
            return;
    }
}

void SelectedSisanTotals(const SuiiTable& table, int dicClass, SyukeiLayoutTexts& texts) {
    // dicClass indexes the arrays directly; it is the non-zero class that SuiiLayout got from
    // SuiiSelectedClass.
    double debit = table.totalDebit[dicClass];
    double credit = table.totalCredit[dicClass];
    texts.totals[0] = "計"_j;
    SetTotalAmount(texts, 2, debit);
    SetTotalAmount(texts, 3, credit);
    // The balance stands on the side that is larger; the other balance cell stays empty.
    texts.totalsAmount[1] = texts.totalsAmount[4] = true;
    // Debit 500 and credit 300 put 200 in column 1; debit 300 and credit 500 put 200 in column 4.
    // Equal sides leave both cells without a text.
    if (debit > credit) {
        SetTotalAmount(texts, 1, debit - credit);
    }
    if (credit > debit) {
        SetTotalAmount(texts, 4, credit - debit);
    }
}

void SelectedTotals(const SyukeiTableSource& source, int dicClass, SyukeiLayoutTexts& texts) {
    const SyukeiQuery& query = source.query;
    const SuiiTable& table = source.results.suii;
    if (query.kind == kKindSisan) {
        SelectedSisanTotals(table, dicClass, texts);
        return;
    }
    // Profit is a sum only in the profit and loss trend; in the balance sheet trend it keeps the
    // closing balance caption.
    bool profitTotal =
        dicClass == kClassCapital && query.profitColumn != 0 && query.kind == kKindSoneki;
    // Revenue, expense and profit are labelled as a sum, whereas a closing balance repeats its own
    // caption in the totals row.
    bool sum = dicClass == kClassRevenue || dicClass == kClassExpense || profitTotal;
    texts.totals[0] = sum ? "計"_j : SelectedCaption(source, dicClass);
    // The profit flag wins over the net worth flag, and without either the balance of the selected
    // class is shown.
    double value = query.profitColumn != 0     ? table.TotalProfit()
                   : query.netWorthColumn != 0 ? table.TotalNetWorth()
                                               : table.TotalBalance(dicClass);
    SetTotalAmount(texts, 1, value);
}

}  // namespace

void SuiiLayout(const SyukeiTableSource& source, SyukeiLayoutTexts& texts) {
    const SyukeiQuery& query = source.query;
    texts.title = SuiiTitle(source);
    texts.subtitle = SubtitleLabel(source) + SubtitleNames(source);
    texts.columnWeights = kSuiiWeights;
    texts.header[0] = "決算年月"_j;
    // ClickTrendRow refuses the detail column under the opposite condition, so the caption and
    // that test have to change together.
    if (query.item1 == 0 && query.item2Class == 0) {
        texts.header[6] = "明細"_j;
    }
    int selected = SuiiSelectedClass(source.dic, query);
    if (selected == 0) {
        UnselectedHeader(source, texts);
        UnselectedTotals(source, texts);
        return;
    }
    SelectedHeader(source, selected, texts);
    SelectedTotals(source, selected, texts);
}

}  // namespace ledgora
