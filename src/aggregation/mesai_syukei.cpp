// The detail engine: the period's lines into one node per class, then one flat table.
#include "aggregation/mesai_syukei.h"

#include <array>
#include <memory>
#include <vector>

#include "aggregation/mesai_node.h"
#include "aggregation/mesai_pair_sums.h"
#include "aggregation/syukei_codes.h"
#include "dic/account_class.h"
#include "platform/prompter.h"
#include "store/book.h"
#include "store/fiscal_period.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

bool IsAccountLevel(int level) {
    return level == kLevelKamoku || level == kLevelKamokuSaimoku;
}

bool IsSaimokuLevel(int level) {
    return level == kLevelKamokuSaimoku || level == kLevelTekiyoSaimoku;
}

// Sub-items listed under their group in the same table: 科目 with 科目 細目, 摘要 with 摘要 細目.
bool IsPairMode(const SyukeiQuery& query) {
    return (query.level1 == kLevelKamoku && query.level2 == kLevelKamokuSaimoku) ||
           (query.level1 == kLevelTekiyo && query.level2 == kLevelTekiyoSaimoku);
}

// A second level is either finer than the first or of the other kind, so a sub-item breakdown
// cannot be split again by its own groups. The default branch serves kLevelTekiyoSaimoku, because
// MesaiIsValid has turned away a level1 outside the four levels before calling this.
bool IsAllowedSecondLevel(int level1, int level2) {
    if (level2 == kLevelNone) {
        return true;
    }
    switch (level1) {
        case kLevelKamoku:
            return level2 >= 2 && level2 <= 4;
        case kLevelKamokuSaimoku:
            return level2 == 3 || level2 == 4;
        case kLevelTekiyo:
            return level2 == 4 || level2 == 1 || level2 == 2;
        default:
            return level2 == 1 || level2 == 2;
    }
}

bool IsFedClass(int kind, int dicClass) {
    switch (kind) {
        case kKindSoneki:
            return IsProfitLossClass(dicClass);
        case kKindTaisyaku:
            return IsBalanceSheetClass(dicClass);
        default:
            return IsAccountClass(dicClass);
    }
}

// The order in which the class nodes are written for each kind.
std::vector<int> WriteOrder(int kind) {
    // The profit or loss closes the statement: the capital node comes after revenue and expense
    // because it holds the 純損益 that AddSide gathered from them.
    switch (kind) {
        case kKindSoneki:
            return {4, 5, 3};
        case kKindTaisyaku:
            return {1, 2, 3};
        default:
            return {1, 2, 3, 4, 5};
    }
}

// One aggregation, good for a single Run because its rows are moved into the result. Every line
// side goes through AddSide, which picks the class node, and AddToNode, which picks the row there.
// WriteNode then finishes the nodes and flattens them. In pair mode groups and sub-items share one
// node; any other second level lives in child nodes hung on the rows. The members are initialised
// in declaration order, and RolledUpRows reads dic_ and codes_, so those two must stay declared
// above rows1_ and rows2_.
class MesaiRun {
public:
    MesaiRun(const Book& book, const SyukeiQuery& query)
        : book_(book),
          dic_(book.GetDic()),
          sequence_(book.GetSyukeiSequence()),
          codes_(dic_, &sequence_),
          query_(query),
          pairMode_(IsPairMode(query)),
          account1_(IsAccountLevel(query.level1)),
          account2_(IsAccountLevel(query.level2)),
          rows1_(RolledUpRows(query.level1)),
          rows2_(RolledUpRows(query.level2)) {
        for (int k = kClassAsset; k <= kClassExpense; ++k) {
            fed_[k] = IsFedClass(query.kind, k);
        }
    }

    void Run(MesaiTable& table);

private:
    void InitNodes();
    void AddPeriod(YearMonth from, YearMonth to);
    void AddLines(YearMonth from, YearMonth to);
    bool UsesTekiyo() const;
    void AddSide(int kamoku, int tekiyo, double amount, bool debit);
    void AddToNode(MesaiNode& node, int kamoku, int tekiyo, double amount, bool debit);
    void AddToSubNode(MesaiRow& row, bool tekiyoKind, int kamoku, int tekiyo, double amount,
                      bool debit);
    void AddToCodeRow(MesaiNode& node, int code, double amount, bool debit);
    int RolledUp(int code, int level) const;
    std::vector<int> RolledUpRows(int level) const;
    int RowAt(const std::vector<int>& rows, int code) const;
    void CarryProfitForward();
    void CollapseToClassTotals();
    void WriteNode(MesaiTable& table, int dicClass);
    void AppendWithSubRows(MesaiTable& table, MesaiNode& node, int level);
    void AppendClassTotal(MesaiTable& table, const MesaiNode& node, int dicClass);

    const Book& book_;
    const Dic& dic_;
    const SyukeiSequence& sequence_;
    SyukeiCodes codes_;
    SyukeiQuery query_;
    // The breakdown, read once rather than per line.
    bool pairMode_;
    bool account1_;
    bool account2_;
    std::vector<int> rows1_;     // per code, the row of its first-level node it is counted in
    std::vector<int> rows2_;     // the same for the second-level nodes
    std::array<bool, 6> fed_{};  // the classes whose nodes the kind feeds
    std::array<MesaiNode, 6> nodes_;
};

void MesaiRun::Run(MesaiTable& table) {
    InitNodes();
    // A balance sheet needs the history before the period as well. The order matters:
    // CarryProfitForward empties the whole 純損益 row, so it has to run while that row holds earlier
    // months alone. With 300 earned before and 120 within the period, 300 ends in 前期繰越 and 120 in
    // 純損益.
    if (query_.kind == kKindTaisyaku) {
        YearMonth before = PrevMonth(query_.currentPeriod.start);
        AddPeriod(query_.wholePeriod.start, before);
        CarryProfitForward();
    }
    AddPeriod(query_.currentPeriod.start, query_.currentPeriod.end);
    if (query_.classTotalsOnly != 0) {
        CollapseToClassTotals();
    }
    for (int dicClass : WriteOrder(query_.kind)) {
        WriteNode(table, dicClass);
    }
}

void MesaiRun::InitNodes() {
    // The kind fixes whether rows are addressed by account or by description, and must agree with
    // the item AddToNode picks through account1_.
    bool tekiyoKind = !IsAccountLevel(query_.level1);
    for (int k = 1; k <= 5; ++k) {
        InitMesaiNode(nodes_[k], dic_, sequence_, tekiyoKind);
    }
}

// The sums per account and description stand for the lines when they are exact; each then
// takes the per-side path once instead of every line.
void MesaiRun::AddPeriod(YearMonth from, YearMonth to) {
    MesaiPairSums sums(codes_, dic_.GetUpperBound(), UsesTekiyo());
    // Sum writes to its own table, so when it refuses, the nodes are still untouched and AddLines
    // cannot count anything twice.
    if (!sums.Sum(book_, from, to)) {
        AddLines(from, to);
        return;
    }
    sums.ForEachSum([this](int kamoku, int tekiyo, double amount, bool debit) {
        AddSide(kamoku, tekiyo, amount, debit);
    });
}

// Descriptions are read when either breakdown level is one of descriptions.
bool MesaiRun::UsesTekiyo() const {
    // kLevelNone also leaves account2_ false, so it is tested separately; otherwise a plain
    // account breakdown would make the pair table needlessly wide.
    return !account1_ || (query_.level2 != kLevelNone && !account2_);
}

// The per-line path is inlined whole: it runs once per line side of the whole history.
[[gnu::flatten]] void MesaiRun::AddLines(YearMonth from, YearMonth to) {
    for (YearMonth month : MonthSpan(from, to)) {
        for (const LineRecord& line : book_.MonthLines(month.year, month.month)) {
            AddSide(line.debitKamoku, line.debitTekiyo, line.amount, true);
            AddSide(line.creditKamoku, line.creditTekiyo, line.amount, false);
        }
    }
}

// The one place where a side is assigned to classes, whether it is a single line or an exact sum.
// Sides with a blank account are ignored, and the range check keeps dicClass a valid index into
// fed_ and nodes_.
void MesaiRun::AddSide(int kamoku, int tekiyo, double amount, bool debit) {
    if (kamoku == 0) {
        return;
    }
    int dicClass = codes_.ClassOf(kamoku);
    if (dicClass < kClassAsset || dicClass > kClassExpense) {
        return;
    }
    if (fed_[dicClass]) {
        AddToNode(nodes_[dicClass], kamoku, tekiyo, amount, debit);
    }
    bool profitOrLoss = dicClass == kClassRevenue || dicClass == kClassExpense;
    if (!profitOrLoss || query_.kind == kKindSisan) {
        return;
    }
    // Revenue and expense also make up 純損益; a P&L shows it on the opposite side.
    bool side = query_.kind == kKindSoneki ? !debit : debit;
    // The code stands in for both account and description, so the amount reaches the 純損益 row under
    // either breakdown. In a P&L with revenue of 1000 on the credit side and expenses of 600 on
    // the debit side, the capital node receives 1000 debit and 600 credit, and both table totals
    // come to 1600.
    AddToNode(nodes_[kClassCapital], kCodeJunsoneki, kCodeJunsoneki, amount, side);
}

// In pair mode a side is added to its own row and to its group's row, but once to the node totals:
// 500 on a sub-item shows as 500 in two rows and as 500 in the total. The totals must therefore
// never be rebuilt by adding up the rows.
void MesaiRun::AddToNode(MesaiNode& node, int kamoku, int tekiyo, double amount, bool debit) {
    int item = account1_ ? kamoku : tekiyo;
    if (pairMode_) {
        int parent = codes_.ParentOf(item);
        AddToCodeRow(node, item, amount, debit);
        if (parent != 0) {
            AddToCodeRow(node, parent, amount, debit);
        }
    } else {
        MesaiRow& row = node.rows[RowAt(rows1_, item)];
        AddMesaiAmount(row, debit, amount);
        // 純損益 gets no second level, as its sides carry the profit code in place of a real account
        // and description.
        if (kamoku != kCodeJunsoneki && query_.level2 != kLevelNone) {
            // Outside pair mode the permitted second levels are of the other kind, hence the
            // negation.
            AddToSubNode(row, !node.tekiyoKind, kamoku, tekiyo, amount, debit);
        }
    }
    (debit ? node.totalDebit : node.totalCredit) += amount;
}

void MesaiRun::AddToSubNode(MesaiRow& row, bool tekiyoKind, int kamoku, int tekiyo, double amount,
                            bool debit) {
    // A child is created at the first amount, since it takes a row for each code and most of that
    // would stay empty. It must be initialised before rows2_ can index it.
    if (!row.child) {
        row.child = std::make_unique<MesaiNode>();
        InitMesaiNode(*row.child, dic_, sequence_, tekiyoKind);
    }
    int item = account2_ ? kamoku : tekiyo;
    AddMesaiAmount(row.child->rows[RowAt(rows2_, item)], debit, amount);
    (debit ? row.child->totalDebit : row.child->totalCredit) += amount;
}

void MesaiRun::AddToCodeRow(MesaiNode& node, int code, double amount, bool debit) {
    AddMesaiAmount(node.rows[codes_.SequenceOf(code)], debit, amount);
}

// The row an item is counted in: itself one by one, else its group parent when it has one.
int MesaiRun::RolledUp(int code, int level) const {
    int parent = codes_.ParentOf(code);
    return IsSaimokuLevel(level) || parent == 0 ? code : parent;
}

// Resolves every code from 0 to the upper bound, inclusive, to its row once. If item 40 belongs to
// group 12, entry 40 is the row of 12 at a 科目 or 摘要 level and the row of 40 itself at a 細目 level.
std::vector<int> MesaiRun::RolledUpRows(int level) const {
    std::vector<int> rows;
    for (int code = 0; code <= dic_.GetUpperBound(); ++code) {
        rows.push_back(codes_.SequenceOf(RolledUp(code, level)));
    }
    return rows;
}

// A code outside the dictionary goes to the guarded read, which ends the program.
int MesaiRun::RowAt(const std::vector<int>& rows, int code) const {
    // The cast turns a negative code into a very large number, so one comparison covers both ends
    // of the table.
    return static_cast<unsigned>(code) < rows.size() ? rows[code] : RolledUp(code, kLevelNone);
}

// Profit earned before the period becomes the carried-forward profit.
void MesaiRun::CarryProfitForward() {
    MesaiNode& capital = nodes_[kClassCapital];
    MesaiRow& profit = capital.rows[sequence_.At(kCodeJunsoneki)];
    MesaiRow& carried = capital.rows[sequence_.At(kCodeKurikosi)];
    // Added rather than assigned, so an amount already in the carried row is kept. Both rows
    // belong to the capital node, whose totals stay right without adjustment.
    carried.debit += profit.debit;
    profit.debit -= profit.debit;
    carried.credit += profit.credit;
    profit.credit -= profit.credit;
}

// Adding up the rows is correct here because MesaiSyukei sets a plain 科目 breakdown for class
// totals, in which a side is counted in one row. The P&L's capital node keeps the code of 純損益 and
// is not marked as a class total.
void MesaiRun::CollapseToClassTotals() {
    for (int k = 1; k <= 5; ++k) {
        MesaiRow total;
        for (const MesaiRow& row : nodes_[k].rows) {
            total.debit += row.debit;
            total.credit += row.credit;
        }
        bool profitRow = query_.kind == kKindSoneki && k == kClassCapital;
        total.code = static_cast<std::int16_t>(profitRow ? kCodeJunsoneki : 0);
        total.classTotal = !profitRow;
        nodes_[k].rows.clear();
        nodes_[k].rows.push_back(std::move(total));
    }
}

void MesaiRun::WriteNode(MesaiTable& table, int dicClass) {
    MesaiNode& node = nodes_[dicClass];
    int level = IsAccountLevel(query_.level1) ? dicClass : -dicClass;
    // Must come before the rows are moved out and before the balance totals are read below, as it
    // drops empty rows and computes those totals.
    FinishMesaiNode(node, dic_, level, IsPairMode(query_));
    // These nodes get no closing total: a collapsed node already is one, and the P&L's capital
    // node would merely repeat its profit.
    if (query_.classTotalsOnly != 0 || (query_.kind == kKindSoneki && dicClass == kClassCapital)) {
        for (MesaiRow& row : node.rows) {
            table.rows.push_back(std::move(row));
        }
    } else {
        AppendWithSubRows(table, node, level);
        AppendClassTotal(table, node, dicClass);
    }
    // Taken from the nodes, not from the rows written, which also include groups, second-level
    // rows and class totals and would count amounts more than once.
    table.totalDebit += node.totalDebit;
    table.totalCredit += node.totalCredit;
    table.positiveTotal += node.positiveTotal;
    table.negativeTotal += node.negativeTotal;
}

// Each row is followed by the finished rows of its second-level node.
void MesaiRun::AppendWithSubRows(MesaiTable& table, MesaiNode& node, int level) {
    for (MesaiRow& row : node.rows) {
        // The child is detached first, so the row enters the flat table without a sub-node.
        std::unique_ptr<MesaiNode> child = std::move(row.child);
        table.rows.push_back(std::move(row));
        if (!child) {
            continue;
        }
        // The sign flips because the second level is of the other kind: under an account row of
        // level 5 the descriptions get −5.
        FinishMesaiNode(*child, dic_, -level, false);
        for (MesaiRow& sub : child->rows) {
            table.rows.push_back(std::move(sub));
        }
    }
}

// Written even for a class without rows, with zero amounts. The level is positive for description
// breakdowns too.
void MesaiRun::AppendClassTotal(MesaiTable& table, const MesaiNode& node, int dicClass) {
    MesaiRow total;
    total.level = static_cast<std::int16_t>(dicClass);
    total.permille = 0;
    total.classTotal = true;
    total.debit = node.totalDebit;
    total.credit = node.totalCredit;
    table.rows.push_back(std::move(total));
}

}  // namespace

bool MesaiIsValid(const SyukeiQuery& query, Prompter& prompter) {
    // Tested first because IsAllowedSecondLevel treats any unknown level1 as its last case. It
    // also rejects a second level given without a first.
    if (query.level1 < kLevelKamoku || query.level1 > kLevelTekiyoSaimoku) {
        prompter.Notice("Book:MesaiIsValid:1:集計対象が不正です。"_j);
        return false;
    }
    if (!IsAllowedSecondLevel(query.level1, query.level2)) {
        prompter.Notice("Book:MesaiIsValid:2:集計対象が不正です。"_j);
        return false;
    }
    return true;
}

bool MesaiSyukei(const Book& book, MesaiTable& table, const SyukeiQuery& query,
                 Prompter& prompter) {
    // Works on a copy, so the caller's query keeps its levels. Clearing the table before the check
    // leaves it empty when the breakdown is refused.
    SyukeiQuery work = query;
    table.Clear();
    // Derived from the levels, whatever the caller put there. Level 1 then becomes 科目 so that the
    // query passes the check and fills rows that can be collapsed.
    work.classTotalsOnly = work.level1 == kLevelNone && work.level2 == kLevelNone;
    if (work.classTotalsOnly != 0) {
        work.level1 = kLevelKamoku;
    }
    if (!MesaiIsValid(work, prompter)) {
        return false;
    }
    MesaiRun(book, work).Run(table);
    return true;
}

}  // namespace ledgora
