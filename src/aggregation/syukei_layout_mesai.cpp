// Captions of the detail statements: title, header, totals and column weights.
#include "aggregation/syukei_layout_parts.h"
#include "dic/dic.h"
#include "text/cp932.h"

namespace ledgora {
namespace {

// Fills the caption texts of a detail statement from the query and the finished detail results.
// Title and subtitle come first, then one of two column sets, chosen by whether the query kind is
// the trial balance. That set puts the name in the middle with debit on its left and credit on its
// right; the other puts the name first, then two amounts and a ratio. The button captions in
// columns 6 and 7 are the same for both.
constexpr std::array<int, 10> kSisanWeights{3, 3, 4, 3, 3, 0, -2, -2, 0, -2};
constexpr std::array<int, 10> kStatementWeights{4, 3, 3, 3, 3, 0, -2, -2, 0, -2};

bool NoBreakdown(const SyukeiQuery& query) {
    return query.level1 == kLevelNone && query.level2 == kLevelNone;
}

bool IsTekiyoLevel(int level) {
    return level == kLevelTekiyo || level == kLevelTekiyoSaimoku;
}

std::string MesaiTitle(const SyukeiQuery& query) {
    // The prefix depends on level1 alone: a profit and loss query with kLevelTekiyo gives 摘要損益計算書,
    // without it 損益計算書.
    std::string title = IsTekiyoLevel(query.level1) ? "摘要"_j : std::string();
    switch (query.kind) {
        case kKindSoneki:
            return title + "損益計算書"_j;
        case kKindTaisyaku:
            return title + "貸借対照表"_j;
        default:
            return title + "試算表"_j;
    }
}

// The caption of the name column.
std::string NameCaption(const SyukeiQuery& query) {
    if (NoBreakdown(query) || IsTekiyoLevel(query.level1)) {
        return "摘要"_j;
    }
    return "科目"_j;
}

void SisanCaptions(const SyukeiTableSource& source, SyukeiLayoutTexts& texts) {
    const MesaiTable& table = source.results.mesai;
    texts.columnWeights = kSisanWeights;
    texts.header[0] = "合計"_j;
    texts.header[1] = "借方合計"_j;
    texts.header[2] = NameCaption(source.query);
    texts.header[3] = "貸方合計"_j;
    texts.header[4] = "合計"_j;
    // Both balance cells are marked as amounts even when a zero total below leaves one of them
    // without a text.
    texts.totalsAmount[0] = texts.totalsAmount[4] = true;
    if (table.positiveTotal != 0) {
        SetTotalAmount(texts, 0, table.positiveTotal);
    }
    SetTotalAmount(texts, 1, table.totalDebit);
    texts.totals[2] = "計"_j;
    SetTotalAmount(texts, 3, table.totalCredit);
    if (table.negativeTotal != 0) {
        SetTotalAmount(texts, 4, table.negativeTotal);
    }
}

void StatementCaptions(const SyukeiTableSource& source, SyukeiLayoutTexts& texts) {
    const SyukeiQuery& query = source.query;
    bool soneki = query.kind == kKindSoneki;
    texts.columnWeights = kStatementWeights;
    texts.header[0] = NameCaption(query);
    texts.header[1] = soneki ? "費用"_j : "資産"_j;
    texts.header[2] = soneki ? "収益"_j : "負債・資本"_j;
    texts.header[3] = NoBreakdown(query) ? "貸借(%)"_j : "内訳(%)"_j;
    texts.totals[0] = "計"_j;
    // Unlike in the trial balance, a total of zero is also passed on here.
    SetTotalAmount(texts, 1, source.results.mesai.positiveTotal);
    SetTotalAmount(texts, 2, source.results.mesai.negativeTotal);
}

}  // namespace

// For a statement, header cells 4 and 5 are not written on this path, so they keep whatever texts
// held on entry.
void MesaiLayout(const SyukeiTableSource& source, SyukeiLayoutTexts& texts) {
    const SyukeiQuery& query = source.query;
    texts.title = MesaiTitle(query);
    texts.subtitle = source.dic.GetAtStringByCode(query.item1);
    if (query.kind == kKindSisan) {
        SisanCaptions(source, texts);
    } else {
        StatementCaptions(source, texts);
    }
    texts.header[6] = "推"_j;
    texts.header[7] = "元"_j;
}

}  // namespace ledgora
