// Body cells of the detail statements: row names, amounts on their sides, shares and buttons.
#include "aggregation/syukei_cell_text_parts.h"

#include <cmath>
#include <cstdlib>

#include "aggregation/syukei_cell_text.h"
#include "aggregation/syukei_layout.h"
#include "dic/account_class.h"
#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

struct MesaiLine {
    const MesaiRow& row;
    int dicClass;  // the class of the row's section
    double balance;
};

MesaiLine LineOf(const SyukeiTableSource& source, int index) {
    const MesaiRow& row = source.results.mesai.rows.at(index);
    return {row, std::abs(row.level), row.Balance()};
}

bool NoBreakdown(const SyukeiParams& params) {
    return params.level1 == kLevelNone && params.level2 == kLevelNone;
}

bool IsSoneki(const SyukeiParams& params) {
    return params.kind == kKindSoneki;
}

bool IsProfitRowOfSoneki(const SyukeiParams& params, const MesaiRow& row) {
    return IsSoneki(params) && row.code == kCodeJunsoneki;
}

// A row of the first breakdown level: of level1's kind and, when rolled up, without a parent.
bool IsFirstLevelRow(const SyukeiTableSource& source, const MesaiRow& row) {
    int level1 = source.params.level1;
    bool accounts = level1 == kLevelKamoku || level1 == kLevelKamokuSaimoku;
    if ((row.level > 0) != accounts) {
        return false;
    }
    bool rolledUp = level1 == kLevelKamoku || level1 == kLevelTekiyo;
    return !rolledUp || source.dic.GetAtGroupParentByCode(row.code) == 0;
}

bool IsShownFirstLevelRow(const SyukeiTableSource& source, const MesaiRow& row) {
    return source.params.level2 != kLevelNone && IsFirstLevelRow(source, row);
}

std::string SisanRowName(const SyukeiTableSource& source, const MesaiLine& line) {
    if (NoBreakdown(source.params)) {
        return "総"_j + ClassName(line.dicClass);
    }
    if (line.row.code == 0) {
        return ClassName(line.dicClass) + "合計"_j;
    }
    return source.dic.GetAtStringByCode(line.row.code);
}

std::string StatementRowName(const SyukeiTableSource& source, const MesaiLine& line) {
    const SyukeiParams& params = source.params;
    int code = line.row.code;
    if (code == kCodeKurikosi) {
        return line.balance < 0 ? "前期繰越利益"_j : "前期繰越損失"_j;
    }
    if (code == kCodeJunsoneki) {
        bool shown = ShowOnSide(line.balance, kClassCapital, params.kind, IsSoneki(params));
        return ProfitCaption(shown, source.statementStructure);
    }
    if (NoBreakdown(params)) {
        return (IsSoneki(params) ? "総"_j : "期末"_j) + ClassName(line.dicClass);
    }
    if (code == 0) {
        return ClassName(line.dicClass) + "合計"_j;
    }
    return source.dic.GetAtStringByCode(code);
}

std::string RowName(const SyukeiTableSource& source, const MesaiLine& line) {
    std::string name = source.params.kind == kKindSisan ? SisanRowName(source, line)
                                                        : StatementRowName(source, line);
    return name.empty() ? "空白"_j : name;
}

// The amount column opposite to the natural side of the row's class.
int OppositeColumn(const SyukeiParams& params, const MesaiLine& line) {
    bool debitClass = line.dicClass == kClassAsset || line.dicClass == kClassExpense;
    if (params.kind == kKindSisan) {
        return debitClass ? 4 : 0;
    }
    return debitClass || IsProfitRowOfSoneki(params, line.row) ? 2 : 1;
}

// The balance on one side when it belongs there, else an empty cell.
SyukeiTableCell SideAmount(const SyukeiParams& params, const MesaiLine& line, bool debitSide) {
    if (!ShowOnSide(line.balance, line.dicClass, params.kind, debitSide)) {
        return {};
    }
    return AmountCell(debitSide ? line.balance : -line.balance);
}

SyukeiTableCell ShareBar(const SyukeiTableSource& source, const MesaiLine& line) {
    const SyukeiParams& params = source.params;
    if (NoBreakdown(params)) {
        return BarCell(std::abs(line.balance), std::abs(source.results.mesai.positiveTotal),
                       line.dicClass, true);
    }
    if (IsProfitRowOfSoneki(params, line.row) || IsShownFirstLevelRow(source, line.row)) {
        return {};
    }
    bool debitClass = line.dicClass == kClassAsset || line.dicClass == kClassExpense;
    bool natural = debitClass ? line.balance > 0 : line.balance < 0;
    return BarCell(line.row.permille, 1000, natural ? line.dicClass : 0, true);
}

SyukeiTableCell ValueCell(const SyukeiTableSource& source, const MesaiLine& line, int column) {
    const SyukeiParams& params = source.params;
    if (params.kind == kKindSisan) {
        switch (column) {
            case 0:
                return SideAmount(params, line, true);
            case 1:
                return AmountCell(line.row.debit);
            case 2:
                return TextCell(RowName(source, line), TextAlign::Left);
            case 3:
                return AmountCell(line.row.credit);
            case 4:
                return SideAmount(params, line, false);
            default:
                return {};
        }
    }
    switch (column) {
        case 0:
            return TextCell(RowName(source, line), TextAlign::Left);
        case 1:
            return SideAmount(params, line, true);
        case 2:
            return SideAmount(params, line, false);
        case 3:
            return ShareBar(source, line);
        default:
            return {};
    }
}

bool HasItemClass(const SyukeiTableSource& source, const MesaiRow& row) {
    int dicClass = source.dic.GetAtClassByCode(row.code);
    return IsItemClass(dicClass);
}

// 推: the trend of the row, for items, class totals and the net profit; a description row of
// capital has none while descriptions trend on their own.
bool HasTrendButton(const SyukeiTableSource& source, const MesaiRow& row) {
    const SyukeiParams& params = source.params;
    if (row.code == kCodeJunsoneki || row.code == 0) {
        return true;
    }
    bool tekiyoOfCapital =
        row.level == -kClassCapital && params.descriptionTrend != 0 && params.kind != kKindSisan;
    return HasItemClass(source, row) && !tekiyoOfCapital;
}

// 元: the ledger of the row's item, not over the whole range.
bool HasLedgerButton(const SyukeiTableSource& source, const MesaiRow& row) {
    return HasItemClass(source, row) && source.params.granularity != kGranularitySogo;
}

}  // namespace

SyukeiTableCell MesaiCell(const SyukeiTableSource& source, int index, int column) {
    MesaiLine line = LineOf(source, index);
    if (column == kMesaiColumnSuii) {
        return HasTrendButton(source, line.row) ? ButtonCell() : SyukeiTableCell{};
    }
    if (column == kMesaiColumnMototyo) {
        return HasLedgerButton(source, line.row) ? ButtonCell() : SyukeiTableCell{};
    }
    SyukeiTableCell cell = ValueCell(source, line, column);
    if (cell.kind == SyukeiCellKind::Text || cell.kind == SyukeiCellKind::Amount) {
        bool opposite = column == OppositeColumn(source.params, line);
        cell.color = opposite ? syukei_colors::kOppositeSide : SyukeiClassColor(line.dicClass);
    }
    return cell;
}

Rgb MesaiRowBackground(const SyukeiTableSource& source, int index) {
    const SyukeiParams& params = source.params;
    const MesaiRow& row = source.results.mesai.rows.at(index);
    if (!NoBreakdown(params) && (row.code == 0 || IsProfitRowOfSoneki(params, row))) {
        return syukei_colors::kTotalRow;
    }
    if (IsShownFirstLevelRow(source, row)) {
        return syukei_colors::kFirstLevelRow;
    }
    return syukei_colors::kWhite;
}

}  // namespace ledgora
