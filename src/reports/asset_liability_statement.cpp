// Assets on the left, liabilities and capital on the right, each at both dates, then the
// profit rows, the totals and the notes.
#include "reports/asset_liability_statement.h"

#include <algorithm>
#include <vector>

#include "dic/dic.h"
#include "reports/sole_proprietor_statement.h"
#include "reports/statement_text.h"
#include "store/book.h"
#include "text/amount_text.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// One line of a side: a name and its amounts at the start and at the end.
struct SideRow {
    // Builds a balance table that compares the start and the end of a period. The opening figures
    // are the totals of the period one year earlier, the closing ones those of the period itself.
    // BalanceCollector gathers the account lines into two independent lists, AddProfitRows appends
    // the profit to the claims, and AddSideRows then prints both lists side by side. The totals
    // row is computed from StatementTotals and not from the printed lines.
    // PrepareSoleProprietorStatement has to succeed before the income and appropriation rows are
    // read.
    std::string name;
    std::string opening;
    std::string closing;
};

// The lists may differ in length until AddSideRows evens them out.
struct Sides {
    std::vector<SideRow> assets;
    std::vector<SideRow> claims;  // liabilities and capital
};

// Keeps references to the dictionary, both totals and the target lists, so all of them must
// outlive the collector.
class BalanceCollector {
public:
    BalanceCollector(const Dic& dic, const StatementTotals& opening, const StatementTotals& closing,
                     Sides& sides)
        : dic_(dic), opening_(opening), closing_(closing), sides_(sides) {}

    // Every balance entry of the account dictionary's top level, in shown-list order; the
    // groups 固定資産 and 引当金等 account by account.
    void CollectTopLevel() {
        // Shown-list positions start at 1 and the upper bound is included.
        for (int index = 1; index <= dic_.GetShowUpperBound(kCodeKamokuRoot); ++index) {
            int code = dic_.GetShowAt(kCodeKamokuRoot, index);
            int dicClass = dic_.GetAtClassByCode(code);
            // Revenue and expense entries have no line of their own here; their result reaches the
            // table through the profit rows.
            if (dicClass == kClassRevenue || dicClass == kClassExpense) {
                continue;
            }
            // Whatever is neither asset, revenue nor expense lands on the right side.
            std::vector<SideRow>& side = dicClass == kClassAsset ? sides_.assets : sides_.claims;
            if (!IsListedByAccount(code)) {
                Add(side, code);
                continue;
            }
            // The group itself gets no line, as its amount would appear again beside those of its
            // accounts.
            for (int child = 1; child <= dic_.GetShowUpperBound(code); ++child) {
                Add(side, dic_.GetShowAt(code, child));
            }
        }
    }

private:
    // The two groups are recognised by name, so one that is renamed in the dictionary prints as a
    // single line. An entry with such a name that is not a group parent is also a single line.
    bool IsListedByAccount(int code) const {
        const std::string& name = dic_.GetAtStringByCode(code);
        return dic_.IsGroupParentByCode(code) && (name == "固定資産"_j || name == "引当金等"_j);
    }

    // An account that is 0 at both dates is left out.
    void Add(std::vector<SideRow>& side, int code) {
        double atStart = AmountOf(opening_, code);
        double atEnd = AmountOf(closing_, code);
        // One amount other than 0 is enough to keep the line: 0 at the start and 500 at the end
        // prints both.
        if (atStart == 0 && atEnd == 0) {
            return;
        }
        side.push_back({dic_.GetAtStringByCode(code), AmountText(atStart), AmountText(atEnd)});
    }

    const Dic& dic_;
    const StatementTotals& opening_;
    const StatementTotals& closing_;
    Sides& sides_;
};

double RowAmount(const StatementContext& context, int row) {
    return context.state.rows.At(row).amount;
}

// The books carry an appropriation of profit, or profit from before the period, so that the
// income before the deduction is no longer the whole profit of the books.
bool IsAppropriated(const StatementContext& context, const StatementTotals& opening,
                    const StatementTotals& closing) {
    // With no appropriation, an income of 900, a closing profit of 900 and no opening profit the
    // result is false; an opening profit of 50 alone makes it true.
    return RowAmount(context, kSoleAppropriation) != 0 ||
           RowAmount(context, kSoleIncome) != closing.profitToEnd || opening.profitToEnd != 0;
}

void AddProfitRows(const StatementContext& context, const StatementTotals& opening,
                   const StatementTotals& closing, bool appropriated, Sides& sides) {
    std::string income = AmountText(RowAmount(context, kSoleIncome));
    // Here the income equals the closing profit, so the line shown agrees with what ClaimsTotal
    // adds. The caption is split over two rows, with the amount on the second.
    if (!appropriated) {
        sides.claims.push_back({"青色申告控除"_j, "", ""});
        sides.claims.push_back({"前の所得金額"_j, "", income});
        return;
    }
    sides.claims.push_back(
        {"未処分利益"_j, AmountText(opening.profitToEnd), AmountText(closing.profitToEnd)});
    // The brackets mark amounts that stay out of the total; the line above already carries the
    // whole profit of the books.
    sides.claims.push_back(
        {"[利益処分]"_j, "", AmountText(RowAmount(context, kSoleAppropriation))});
    sides.claims.push_back({"[青色申告控除"_j, "", ""});
    sides.claims.push_back({"前の所得金額]"_j, "", income});
}

void AddSideRows(CMyPrintArray& array, Sides& sides) {
    // The shorter list is filled up with empty rows, so every index is valid on both sides. With 6
    // assets and 9 claims, 9 rows are printed and the last 3 have a blank left half.
    std::size_t count = std::max(sides.assets.size(), sides.claims.size());
    sides.assets.resize(count);
    sides.claims.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        const SideRow& left = sides.assets[index];
        const SideRow& right = sides.claims[index];
        array.Add("1", {" " + left.name, left.opening, left.closing, " " + right.name,
                        right.opening, right.closing});
    }
}

// The profit is added to capital and liabilities because it is still undistributed; this is the
// right-hand counterpart of the assets total.
double ClaimsTotal(const StatementTotals& totals) {
    return totals.capital + totals.liabilities + totals.profitToEnd;
}

void AddTotalRow(CMyPrintArray& array, const StatementTotals& opening,
                 const StatementTotals& closing) {
    array.Add("4", {"合  計"_j, AmountText(opening.assets), AmountText(closing.assets), "合  計"_j,
                    AmountText(ClaimsTotal(opening)), AmountText(ClaimsTotal(closing))});
}

// Called for appropriated books. The first two remarks each have their own condition, and neither
// appears if the income merely differs from the closing profit. The remaining lines are added in
// every case.
void AddNotes(const StatementContext& context, const StatementTotals& opening) {
    CMyPrintArray& array = context.array;
    array.Add("6", {"注意："_j});
    if (RowAmount(context, kSoleAppropriation) != 0) {
        array.Add("6", {"※ この表は当期の利益処分の仕訳を記入したあと作成されました。"_j});
    }
    if (opening.profitToEnd != 0) {
        array.Add("6", {"※ 期首の未処分利益があります。"_j});
    }
    array.Add("6", {"※ [ ]で囲まれた科目の金額は合計に含まれません。"_j});
    array.Add("6",
              {"※ 青色申告決算書にそのまま転記できる表を作成するには次のようにしてください。"_j});
    array.Add(
        "6",
        {"    １．前期の最終日の日付で利益処分の仕訳を記入して次のものが零になるようにしてください。"_j});
    array.Add("6", {"        期首の事業主貸、期首の事業主借、期首の未処分利益"_j});
    array.Add("6",
              {"    ２．確定申告が終了するまで当期の利益処分の仕訳は記入しないでください。"_j});
}

// The year before, for the balances at the end of the previous fiscal year.
YearMonth YearBefore(YearMonth month) {
    // Year 0 is the lowest, so it stays as it is; 5 becomes 4, and the month is unchanged.
    if (month.year > 0) {
        --month.year;
    }
    return month;
}

}  // namespace

bool BuildAssetLiabilityStatement(StatementContext& context, YearMonth start, YearMonth end) {
    StatementTotals opening = StatementTotalsOf(context.book, YearBefore(start), YearBefore(end));
    StatementTotals closing = StatementTotalsOf(context.book, start, end);
    // On failure the function ends before the table is set up and before any row is added.
    if (!PrepareSoleProprietorStatement(context, closing)) {
        return false;
    }
    const Dic& dic = context.book.GetDic();
    SetUpStatementTable(context.array,
                        {"資産負債調"_j,
                         StatementDateText(dic, end),
                         {1, 1, 1, 1, 1, 1, 0},
                         {"資産の部"_j, "期首"_j, "期末"_j, "負債・資本の部"_j, "期首"_j, "期末"_j},
                         {3, 1, 1, 3, 1, 1, 0},
                         {0, 1, 1, 0, 1, 1, 0}});
    Sides sides;
    // The accounts are collected first so that the profit rows stand at the foot of the right
    // side.
    BalanceCollector(dic, opening, closing, sides).CollectTopLevel();
    bool appropriated = IsAppropriated(context, opening, closing);
    AddProfitRows(context, opening, closing, appropriated, sides);
    AddSideRows(context.array, sides);
    AddTotalRow(context.array, opening, closing);
    // Unappropriated books need no notes, as their table contains no bracketed amounts.
    if (appropriated) {
        AddNotes(context, opening);
    }
    return true;
}

}  // namespace ledgora
