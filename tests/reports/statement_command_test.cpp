// The four statement commands: the fiscal year of the shown book, and the refusals that leave
// the report table as it was.
#include <gtest/gtest.h>

#include "dic/book_settings.h"
#include "reports/statement_command.h"
#include "samples/sample_books.h"
#include "store/book.h"
#include "support/book_builder.h"
#include "support/print_array_rows.h"
#include "support/recording_prompter.h"

namespace ledgora {
namespace {

using testing::PrintArrayRows;
using testing::PrintRow;
using testing::RecordingPrompter;

// The refusal test runs each of its cases over all four kinds, so a kind left out of this list
// would go untested there.
constexpr StatementKind kKinds[] = {
    StatementKind::SoleProfitLoss,
    StatementKind::SoleAssetLiability,
    StatementKind::CorporateProfitLoss,
    StatementKind::CorporateBalanceSheet,
};

// Picks both the message column and, in the period test, the sample book. A kind not named here
// counts as corporate, so a new sole-proprietor kind has to be added.
bool IsSole(StatementKind kind) {
    return kind == StatementKind::SoleProfitLoss || kind == StatementKind::SoleAssetLiability;
}

// Compared byte for byte with what the prompter recorded. The adjacent literals join into one
// string, so the breaks between them add no newline; the line breaks shown are the \n characters.
const char kSoleStructureMessage[] =
    "この科目辞書ではできません。\n\n解説：\n個人事業用の報告書を作成するには科目辞書の損益の親科目"
    "の並びが本バージョンのLedgoraのそれと一致しなければなりません。但し、貸借の科目及び子科目の種"
    "類と並びは自由です。";
const char kCorporateStructureMessage[] =
    "この科目辞書ではできません。\n\n解説：\n法人用の報告書を作成するには科目辞書の親科目の並びが法"
    "人会計のそれと一致しなければなりません。但し、子科目の種類と並びは自由です。";

// One reason to refuse, with the text expected for each family of statements. A null message means
// that family is not refused for this reason, and the test skips the pair.
struct Refusal {
    const char* name;
    int screenMode;
    bool soleBook;
    bool brokenJournal;
    const char* soleMessage;
    const char* corporateMessage;
};

TEST(StatementCommand, RefusalsShowTheirMessageAndKeepTheTable) {
    // The order of the checks is pinned here too. The first two rows use the sole-proprietor book
    // for corporate kinds as well, yet expect the screen and journal messages, so those two
    // refusals win over the dictionary check. The last row expects the dictionary message on the
    // dictionary edit screen, so that screen is no reason to refuse.
    const Refusal refusals[] = {
        {"aggregation screen", kScreenSyukei, true, false, "この画面ではできません。",
         "この画面ではできません。"},
        {"journal line without accounts", kScreenKinyu, true, true,
         "2026年3月の1行目の科目が不明です。集計を中止します。",
         "2026年3月の1行目の科目が不明です。集計を中止します。"},
        {"sole-proprietor dictionary", kScreenKinyu, true, false, nullptr,
         kCorporateStructureMessage},
        {"corporate dictionary", kScreenDicEdit, false, false, kSoleStructureMessage, nullptr},
    };
    for (const Refusal& refusal : refusals) {
        for (StatementKind kind : kKinds) {
            bool sole = IsSole(kind);
            const char* message = sole ? refusal.soleMessage : refusal.corporateMessage;
            if (message == nullptr) {
                continue;
            }
            SCOPED_TRACE(std::string(refusal.name) + (sole ? ", sole" : ", corporate"));
            std::unique_ptr<Book> book =
                refusal.soleBook ? MakeSoleProprietorSample() : MakeCorporateSample();
            // Index 0 puts the line at the front of March, which is why the message speaks of row
            // 1. It gets a date and an amount of 10 but no account.
            if (refusal.brokenJournal) {
                book->InsertLineAt(2026, 3, 0, LineRecord::MakeDate(3, 1));
                book->SetAmountAt(2026, 3, 0, 10);
            }
            RecordingPrompter prompter;
            StatementState state;
            CMyPrintArray array;
            // A title and a row that no statement would produce, so that a refusal which clears or
            // partly fills the table shows up below.
            array.PrintTitle = "before";
            array.Add("1", {"kept"});
            StatementContext context{*book, refusal.screenMode, prompter, state, array};
            EXPECT_FALSE(BuildStatement(kind, context, 2026, 6));
            EXPECT_EQ(prompter.Texts(), std::vector<std::string>{message});
            EXPECT_EQ(array.PrintTitle, "before");
            EXPECT_EQ(PrintArrayRows(array), (std::vector<PrintRow>{{"1", "kept"}}));
        }
    }
}

// The period of a book settled in March is the fiscal year holding the shown month.
TEST(StatementCommand, PeriodIsTheFiscalYearOfTheShownBook) {
    // With settlement in March, a book shown at March 2026 closes its year that month: April 2025
    // to March 2026, 令和7 to 令和8. At April 2026 the next year has begun and ends in March 2027,
    // 令和9. Profit and loss kinds caption the whole period, the balance kinds its last day.
    struct Case {
        StatementKind kind;
        int month;
        const char* title;
        const char* suffix;
    } cases[] = {
        {StatementKind::SoleProfitLoss, 3, "損益計算書", "(自令和7年4月1日    至令和8年3月31日)"},
        {StatementKind::SoleAssetLiability, 4, "資産負債調", "(令和9年3月31日現在)"},
        {StatementKind::CorporateProfitLoss, 4, "損益計算書",
         "(自令和8年4月1日    至令和9年3月31日)"},
        {StatementKind::CorporateBalanceSheet, 3, "貸借対照表", "(令和8年3月31日現在)"},
    };
    for (const Case& c : cases) {
        bool sole = IsSole(c.kind);
        std::unique_ptr<Book> book = sole ? MakeSoleProprietorSample() : MakeCorporateSample();
        // Must precede BuildStatement, which takes the period from this setting. Each case makes
        // its own book, so the change does not carry over.
        SetSetting(book->GetDic(), Setting::SettlementMonth, 3);
        RecordingPrompter prompter;
        StatementState state;
        CMyPrintArray array;
        StatementContext context{*book, kScreenKinyu, prompter, state, array};
        EXPECT_TRUE(BuildStatement(c.kind, context, 2026, c.month));
        EXPECT_EQ(ToUtf8(array.PrintTitle), c.title);
        EXPECT_EQ(ToUtf8(array.PrintTitleSuffix), c.suffix);
    }
}

}  // namespace
}  // namespace ledgora
